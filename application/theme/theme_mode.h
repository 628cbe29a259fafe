#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The light/dark choice shared by the app starter and the macOS theme holder (QML: `ThemeModes.System`, ...).
namespace ThemeModes {
Q_NAMESPACE
QML_ELEMENT

/// Follow the system's light/dark setting, or fix light or dark.
enum class ThemeMode { System, Light, Dark };
Q_ENUM_NS(ThemeMode)

} // namespace ThemeModes

using ThemeMode = ThemeModes::ThemeMode;
