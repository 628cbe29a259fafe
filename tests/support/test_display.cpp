#include "test_display.h"

#include "private_display.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Lives until the process ends, after the application object has closed its connection.
std::unique_ptr<zelvano::PrivateDisplay> &display()
{
    static std::unique_ptr<zelvano::PrivateDisplay> instance;
    return instance;
}

} // namespace

bool useTestDisplay()
{
#if defined(ZELVANO_SANITIZED)
    // The sanitizer build checks the app's memory, not its pixels. Mesa's driver is unloaded when the display
    // closes, and LeakSanitizer cannot tell whose its remaining allocations are, so that build draws with Qt's
    // software renderer on the platform the environment names.
    return true;
#endif
    if (display())
        return true;
    // Big enough for every window the tests open.
    constexpr int screenWidth = 2560;
    constexpr int screenHeight = 1600;
    std::string problem;
    display() = zelvano::PrivateDisplay::start(screenWidth, screenHeight, problem);
    if (!display()) {
        std::fprintf(stderr, "cannot start the test's X server: %s\n", problem.c_str());
        return false;
    }
    display()->useInEnvironment();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

QString testDisplayName()
{
    return display() ? QString::fromStdString(display()->name()) : QString();
}
