#pragma once

#include "theme/text_style.h"

#include <QColor>
#include <QObject>
#include <QStringList>

/// The text roles of the iOS-style theme.
struct TessivaTextTheme {
    Q_GADGET
    Q_PROPERTY(TextStyle textStyle MEMBER textStyle CONSTANT)
    Q_PROPERTY(TextStyle actionTextStyle MEMBER actionTextStyle CONSTANT)
    Q_PROPERTY(TextStyle tabLabelTextStyle MEMBER tabLabelTextStyle CONSTANT)
    Q_PROPERTY(TextStyle navTitleTextStyle MEMBER navTitleTextStyle CONSTANT)
    Q_PROPERTY(TextStyle navLargeTitleTextStyle MEMBER navLargeTitleTextStyle CONSTANT)
    Q_PROPERTY(TextStyle navActionTextStyle MEMBER navActionTextStyle CONSTANT)
    Q_PROPERTY(TextStyle pickerTextStyle MEMBER pickerTextStyle CONSTANT)
    Q_PROPERTY(TextStyle dateTimePickerTextStyle MEMBER dateTimePickerTextStyle CONSTANT)

public:
    /// Default text: merges with the style it is placed in.
    TextStyle textStyle{};
    /// Buttons.
    TextStyle actionTextStyle{};
    TextStyle tabLabelTextStyle{};
    TextStyle navTitleTextStyle{};
    TextStyle navLargeTitleTextStyle{};
    /// The same value as `actionTextStyle`.
    TextStyle navActionTextStyle{};
    TextStyle pickerTextStyle{};
    TextStyle dateTimePickerTextStyle{};

    friend bool operator==(const TessivaTextTheme &, const TessivaTextTheme &) = default;
};

/// The iOS shell's theme for one brightness: its own text styles and the system blue as primary colour.
struct TessivaThemeData {
    Q_GADGET
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
    Q_PROPERTY(TessivaTextTheme textTheme MEMBER textTheme CONSTANT)

public:
    bool isDark = false;
    QColor primaryColor{};
    TessivaTextTheme textTheme{};

    friend bool operator==(const TessivaThemeData &, const TessivaThemeData &) = default;
};

/// Text colour of the iOS-style styles: black in light mode, white in dark mode (high-contrast and elevated variants
/// alike).
[[nodiscard]] QColor tessivaTextColor(bool isDark);

/// Primary colour of the iOS-style theme: the system blue of the brightness.
[[nodiscard]] QColor tessivaPrimaryColor(bool isDark);

/// Builds the iOS-style theme for a brightness. Its sizes are fixed points, independent of the window.
[[nodiscard]] TessivaThemeData buildTessivaTheme(bool isDark);

/// The typefaces of the iOS-style text styles, which the look asks the font provider for when it first draws them.
[[nodiscard]] QStringList tessivaTypefaces();
/// The iOS shell's theme, whose brightness follows the system, as drawn in that brightness; built on first use and
/// kept.
[[nodiscard]] const TessivaThemeData &tessivaLight(bool isDark);
