#include "debug_console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <tavrin/tavrin_engine.h>

namespace zelvano::host {
namespace {

// Points descriptor `descriptor` at the console's output device.
void BindDescriptorToConsole(int descriptor)
{
    const int console = _open("CONOUT$", _O_WRONLY | _O_TEXT);
    if (console < 0) {
        return;
    }
    _dup2(console, descriptor);
    _close(console);
}

} // namespace

void OpenDebugConsole()
{
    if (!AllocConsole()) {
        return;
    }
    // Reopening fails where the runtime never opened the stream, in a program started without standard
    // handles under some runtimes; the descriptor then goes to the console directly.
    if (!std::freopen("CONOUT$", "w", stdout)) {
        BindDescriptorToConsole(1);
    }
    if (!std::freopen("CONOUT$", "w", stderr)) {
        const int output = _fileno(stdout);
        if (output >= 0) {
            _dup2(output, 2);
        } else {
            BindDescriptorToConsole(2);
        }
    }
    std::ios::sync_with_stdio(true);
    TavrinEngineResyncOutputStreams();
}

} // namespace zelvano::host
