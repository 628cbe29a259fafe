#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>

/// The Material shell's measures and its light/dark controls' rules.
class MaterialShellStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(double appBarHeight READ appBarHeight CONSTANT)
    Q_PROPERTY(double appBarTitleSpacing READ appBarTitleSpacing CONSTANT)
    Q_PROPERTY(double navBarHeight READ navBarHeight CONSTANT)
    Q_PROPERTY(double navBarIndicatorWidth READ navBarIndicatorWidth CONSTANT)
    Q_PROPERTY(double navBarIndicatorHeight READ navBarIndicatorHeight CONSTANT)
    Q_PROPERTY(double railWidth READ railWidth CONSTANT)
    Q_PROPERTY(double extendedRailWidth READ extendedRailWidth CONSTANT)
    Q_PROPERTY(double railDestinationHeight READ railDestinationHeight CONSTANT)
    Q_PROPERTY(double iconSize READ iconSize CONSTANT)
    Q_PROPERTY(double railLabelSize READ railLabelSize CONSTANT)
    Q_PROPERTY(double trailingBottomGap READ trailingBottomGap CONSTANT)
    Q_PROPERTY(double trailingBoxWidth READ trailingBoxWidth CONSTANT)
    Q_PROPERTY(double trailingSidePadding READ trailingSidePadding CONSTANT)
    Q_PROPERTY(double brightnessButtonSpacing READ brightnessButtonSpacing CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString darkModeSwitchLabel READ darkModeSwitchLabel CONSTANT)
    Q_PROPERTY(QStringList typefaces READ typefaces CONSTANT)

public:
    [[nodiscard]] static double appBarHeight() { return 56; }
    [[nodiscard]] static double appBarTitleSpacing() { return 16; }
    [[nodiscard]] static double navBarHeight() { return 65; }
    [[nodiscard]] static double navBarIndicatorWidth() { return 64; }
    [[nodiscard]] static double navBarIndicatorHeight() { return 32; }
    [[nodiscard]] static double railWidth() { return 72; }
    /// The extended rail is as wide as its trailing box with its padding needs, and never below 256.
    [[nodiscard]] static double extendedRailWidth()
    {
        return std::max(256.0, trailingBoxWidth() + 2 * trailingSidePadding());
    }
    [[nodiscard]] static double railDestinationHeight() { return 56; }
    [[nodiscard]] static double iconSize() { return 24; }
    [[nodiscard]] static double railLabelSize() { return 14; }
    /// Space kept free below the rail's trailing area.
    [[nodiscard]] static double trailingBottomGap() { return 20; }
    [[nodiscard]] static double trailingBoxWidth() { return 250; }
    [[nodiscard]] static double trailingSidePadding() { return 30; }
    /// Space after the brightness button.
    [[nodiscard]] static double brightnessButtonSpacing() { return 4; }
    /// The outlined Material Icons, which hold the brightness icons.
    [[nodiscard]] static QString iconFamily();
    /// The switch's label: the same in every language.
    [[nodiscard]] static QString darkModeSwitchLabel();
    /// The typefaces the shell waits for before it shows anything.
    [[nodiscard]] static QStringList typefaces();

    /// The brightness button's icon: dark_mode while the theme shown is light, light_mode while it is dark.
    [[nodiscard]] Q_INVOKABLE static QString brightnessIcon(bool isDark);
    /// The translation key of what the light/dark button does and whether dark mode is on.
    [[nodiscard]] Q_INVOKABLE static QString brightnessDescriptionKey(bool isDark)
    {
        return isDark ? QStringLiteral("brightnessToLight") : QStringLiteral("brightnessToDark");
    }
    /// Whether the extended rail's trailing actions sit in a scroll area: in views 740 high or less.
    [[nodiscard]] Q_INVOKABLE static bool trailingScrolls(double viewHeight);
};
