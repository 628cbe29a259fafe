// A main for view tests that run once per look: `--look NAME` (taken out of the arguments before the test runner
// sees them) is the platform the test's fixtures draw the app as unless a test names another; the default is Linux.
#pragma once

#include "constants/os_type.h"
#include "quick_fixture.h"
#include "test_display.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <string_view>
#include <vector>

/// `onDisplay`: on the test's own X server with OpenGL (test_display.h), else on the platform the environment names.
template<typename Test, bool onDisplay = true> int runForLook(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    Platform platform = Platform::Linux;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (std::string_view(*it) != "--look" || it + 1 == arguments.end())
            continue;
        const auto chosen = OS::platformFromLook(QString::fromLocal8Bit(*(it + 1)));
        if (!chosen) {
            std::fprintf(stderr, "unknown look %s\n", *(it + 1));
            return 2;
        }
        platform = *chosen;
        arguments.erase(it, it + 2);
        break;
    }
    setLookUnderTest(platform);
    if (onDisplay && !useTestDisplay())
        return 1;
    int count = static_cast<int>(arguments.size());
    QGuiApplication app(count, arguments.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, count, arguments.data());
}

#define ZELVANO_LOOK_TEST_MAIN(Test)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runForLook<Test>(argc, argv);                                                                           \
    }

// For long runs that draw but do not look at the pixels (the soak): the platform the environment names.
#define ZELVANO_HEADLESS_LOOK_TEST_MAIN(Test)                                                                          \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runForLook<Test, false>(argc, argv);                                                                    \
    }
