// The log that the test engine and the test DWM library write for the Windows host tests: one line per event,
// appended to the file named by TAVRIN_STUB_LOG. Without that variable nothing is written.
#pragma once

#include <string>
#include <string_view>
#include <windows.h>

namespace zelvano::testing {

// Whether TAVRIN_STUB_LOG names a log file.
[[nodiscard]] bool TestLogEnabled();
// Appends `line` and a line break to the log.
void AppendTestLog(std::string_view line);

// UTF-8 of `text`; invalid UTF-16 comes out as U+FFFD.
[[nodiscard]] std::string ToUtf8(std::wstring_view text);
// The value of an environment variable, or empty.
[[nodiscard]] std::wstring EnvironmentValue(const wchar_t *name);
// The window class name of `window` in UTF-8, or "none".
[[nodiscard]] std::string WindowClassOf(HWND window);
// What a C runtime descriptor is connected to: "char" (a console), "disk", "pipe", "unknown" or "none".
[[nodiscard]] std::string DescriptorKind(int descriptor);

} // namespace zelvano::testing
