// The X server of a test process: the view tests render through Qt Quick's OpenGL path (Mesa's llvmpipe) on an
// X11 window as a desktop shows the app, on a private Xvfb that the process starts once and shares between its cases.
#pragma once

#include <QString>

/// Starts this process's Xvfb, when it has none yet, and points Qt at it (the xcb platform, DISPLAY, XAUTHORITY);
/// call before the application object exists. Programs the test starts inherit the display. False, with a line
/// on stderr, when no server could be started.
[[nodiscard]] bool useTestDisplay();
/// The name of the process's display (":N"), empty before useTestDisplay().
[[nodiscard]] QString testDisplayName();

/// A main for view tests that draw in a window: the display first, then the application object and the test.
#define ZELVANO_VIEW_TEST_MAIN(Test)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (!useTestDisplay())                                                                                         \
            return 1;                                                                                                  \
        QGuiApplication app(argc, argv);                                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        Test test;                                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
