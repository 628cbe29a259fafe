// Zelvano.exe: prepares the process, opens the host window with the engine's view and runs the message loop.

#include "command_line.h"
#include "debug_console.h"
#include "engine_project.h"
#include "engine_window.h"

#include <objbase.h>
#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace zelvano::host;

    // A GUI program has no console: share the one it was started from, or open one for a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        OpenDebugConsole();
    }
    // The engine and the plugins use COM on this thread, which owns the window.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(L"data");
    project.SetArguments(CollectArguments());

    EngineWindow window(project);
    if (!window.OpenWindow(L"Zelvano", Origin{10, 10}, Extent{1280, 720})) {
        return 1;
    }
    window.SetExitOnClose(true);

    MSG message;
    // GetMessageW answers -1 on an error; only a positive answer is a message to dispatch.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}
