// A console for diagnostic output when the program runs under a debugger.
#pragma once

namespace zelvano::host {

// Opens a new console and points standard output and standard error at it, then lets the engine pick up the
// new streams. Does nothing when no console can be opened.
void OpenDebugConsole();

} // namespace zelvano::host
