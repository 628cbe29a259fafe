#pragma once

#include <QObject>

/// The light/dark choice shared by the app starter and the macOS theme holder (QML: `ThemeModes.System`, ...).
namespace ThemeModes {
Q_NAMESPACE
/// Follow the system's light/dark setting, or fix light or dark.
enum class ThemeMode { System, Light, Dark };
Q_ENUM_NS(ThemeMode)

} // namespace ThemeModes

using ThemeMode = ThemeModes::ThemeMode;
