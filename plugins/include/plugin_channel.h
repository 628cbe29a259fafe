// The names spoken on the engine's plugin channel: each platform service's registration name and the methods the
// app calls on it (arguments and replies are JSON objects; plugins/README.md). The app, the hosts and the plugins on
// every platform take them from here, so that both ends agree. Plain C++, for the Win32 side too.
#pragma once

namespace plugin_channel {

namespace url_launcher {
inline constexpr char name[] = "url_launcher";
/// {"url": address, "newWindow": bool} -> success when the system opened it.
inline constexpr char launch[] = "launch";
} // namespace url_launcher

namespace window_manager {
inline constexpr char name[] = "window_manager";
inline constexpr char ensureInitialized[] = "ensureInitialized";
/// The window options -> replies once the window is ready to show.
inline constexpr char waitUntilReadyToShow[] = "waitUntilReadyToShow";
inline constexpr char show[] = "show";
inline constexpr char focus[] = "focus";
inline constexpr char getBounds[] = "getBounds";
} // namespace window_manager

namespace window_effects {
inline constexpr char name[] = "window_effects";
inline constexpr char initialize[] = "initialize";
/// {"effect": number, "color": ARGB, "dark": bool}.
inline constexpr char setEffect[] = "setEffect";
} // namespace window_effects

namespace macos_window_utils {
inline constexpr char name[] = "macos_window_utils";
inline constexpr char applyConfiguration[] = "applyConfiguration";
inline constexpr char appliedConfiguration[] = "appliedConfiguration";
} // namespace macos_window_utils

namespace system_theme {
inline constexpr char name[] = "system_theme";
/// -> {"dark": bool}.
inline constexpr char colorScheme[] = "colorScheme";
/// {"dark": the brightness known} -> {"dark": bool} once it differs.
inline constexpr char colorSchemeChange[] = "colorSchemeChange";
} // namespace system_theme

namespace system_bars {
inline constexpr char name[] = "system_bars";
inline constexpr char setStyle[] = "setStyle";
} // namespace system_bars

namespace screen_info {
inline constexpr char name[] = "screen_info";
inline constexpr char screens[] = "screens";
inline constexpr char cursorScreen[] = "cursorScreen";
} // namespace screen_info

namespace desktop_window_sizing {
inline constexpr char name[] = "desktop_window_sizing";
inline constexpr char setMinimumSize[] = "setMinimumSize";
inline constexpr char setMaximumSize[] = "setMaximumSize";
} // namespace desktop_window_sizing

} // namespace plugin_channel
