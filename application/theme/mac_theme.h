#pragma once

#include "theme/text_style.h"
#include "theme/theme_mode.h"

#include <QLatin1String>
#include <QObject>

/// Holder of the macOS shell's theme mode. The mode is "follow the system" and never changes, so the shell always
/// follows the system's light or dark setting; listeners may still subscribe to `modeChanged`.
class MacAppTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(ThemeModes::ThemeMode mode READ mode NOTIFY modeChanged)

public:
    explicit MacAppTheme(QObject *parent = nullptr);

    [[nodiscard]] ThemeMode mode() const { return m_mode; }

signals:
    void modeChanged();

private:
    ThemeMode m_mode = ThemeMode::System;
};

/// The macOS-style typography of one brightness: the roles the content pieces use on iOS and macOS.
struct MacTextTheme {
    Q_GADGET
    Q_PROPERTY(TextStyle largeTitle MEMBER largeTitle CONSTANT)
    Q_PROPERTY(TextStyle title1 MEMBER title1 CONSTANT)
    Q_PROPERTY(TextStyle title2 MEMBER title2 CONSTANT)
    Q_PROPERTY(TextStyle title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(TextStyle headline MEMBER headline CONSTANT)
    Q_PROPERTY(TextStyle body MEMBER body CONSTANT)
    Q_PROPERTY(TextStyle callout MEMBER callout CONSTANT)
    Q_PROPERTY(TextStyle subheadline MEMBER subheadline CONSTANT)
    Q_PROPERTY(TextStyle footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(TextStyle caption1 MEMBER caption1 CONSTANT)
    Q_PROPERTY(TextStyle caption2 MEMBER caption2 CONSTANT)

public:
    TextStyle largeTitle{};
    TextStyle title1{};
    TextStyle title2{};
    TextStyle title3{};
    TextStyle headline{};
    TextStyle body{};
    TextStyle callout{};
    TextStyle subheadline{};
    TextStyle footnote{};
    TextStyle caption1{};
    TextStyle caption2{};

    friend bool operator==(const MacTextTheme &, const MacTextTheme &) = default;
};

/// Builds the macOS-style typography of a brightness; sizes are points of the Apple kit, i.e. logical pixels.
[[nodiscard]] MacTextTheme buildMacTypography(bool isDark);

/// The macOS-style typography of a brightness, built on first use and kept (it depends on nothing else). The font
/// provider supplies its typeface: whoever shows it asks for that. Where no macOS-style theme is in effect
/// (the iOS shell) the light one applies whatever the system's brightness.
[[nodiscard]] const MacTextTheme &macTypography(bool isDark);
