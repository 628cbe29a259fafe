// The system's app mode (light or dark) as the Windows registry holds it, for the host and the plugins alike.
#pragma once

#include <optional>

namespace zelvano::windows {

// Whether apps should use a dark title bar: the "AppsUseLightTheme" value under
// HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize is 0. Nothing when the value is missing or
// is not a DWORD.
[[nodiscard]] std::optional<bool> AppsUseDarkTitleBar();

} // namespace zelvano::windows
