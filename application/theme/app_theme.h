#pragma once

#include "theme/text_style.h"

#include <QColor>
#include <QObject>
#include <functional>

// The Material themes of the app's Material shell. Every value type here is an immutable aggregate: QML reads its
// properties (lower-case value type names, read-only), C++ builds it with designated initialisers.

/// App bar settings of a Material theme.
struct AppBarStyle {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(double elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    Q_PROPERTY(bool isTitleCentered MEMBER isTitleCentered CONSTANT)

public:
    QColor background{};
    double elevation = 0;
    QColor iconColor{};
    bool isTitleCentered = false;

    friend bool operator==(const AppBarStyle &, const AppBarStyle &) = default;
};

/// A label style that sets only colour, size and letter spacing; typeface and weight come from where it is drawn.
struct LabelStyle {
    Q_GADGET
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double pixelSize MEMBER pixelSize CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)

public:
    QColor color{};
    /// Logical pixels, fixed (not scaled with the window).
    double pixelSize = 0;
    double letterSpacing = 0;

    friend bool operator==(const LabelStyle &, const LabelStyle &) = default;
};

/// Bottom navigation bar settings of a Material theme.
struct NavigationBarStyle {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor indicatorColor MEMBER indicatorColor CONSTANT)
    Q_PROPERTY(LabelStyle selectedLabel MEMBER selectedLabel CONSTANT)
    Q_PROPERTY(LabelStyle unselectedLabel MEMBER unselectedLabel CONSTANT)

public:
    QColor background{};
    QColor indicatorColor{};
    LabelStyle selectedLabel{};
    LabelStyle unselectedLabel{};

    /// The label style of a destination in the given state.
    [[nodiscard]] Q_INVOKABLE LabelStyle labelStyle(bool isSelected) const
    {
        return isSelected ? selectedLabel : unselectedLabel;
    }

    friend bool operator==(const NavigationBarStyle &, const NavigationBarStyle &) = default;
};

/// Navigation rail settings of a Material theme.
struct NavigationRailStyle {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor indicatorColor MEMBER indicatorColor CONSTANT)
    Q_PROPERTY(QColor selectedLabelColor MEMBER selectedLabelColor CONSTANT)
    Q_PROPERTY(QColor unselectedLabelColor MEMBER unselectedLabelColor CONSTANT)
    Q_PROPERTY(QColor selectedIconColor MEMBER selectedIconColor CONSTANT)
    Q_PROPERTY(QColor unselectedIconColor MEMBER unselectedIconColor CONSTANT)

public:
    QColor background{};
    QColor indicatorColor{};
    QColor selectedLabelColor{};
    QColor unselectedLabelColor{};
    QColor selectedIconColor{};
    QColor unselectedIconColor{};

    friend bool operator==(const NavigationRailStyle &, const NavigationRailStyle &) = default;
};

/// Card settings of a Material theme: fill and a rounded shape with an optional border drawn inside the edge.
struct CardStyle {
    Q_GADGET
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)

public:
    QColor color{};
    double radius = 0;
    /// 0 for no border.
    double borderWidth = 0;
    QColor borderColor{};

    friend bool operator==(const CardStyle &, const CardStyle &) = default;
};

/// The style of every elevated button that does not bring its own.
struct ElevatedButtonStyle {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(double horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding MEMBER verticalPadding CONSTANT)

public:
    QColor background{};
    /// Label and icon colour.
    QColor foreground{};
    double radius = 0;
    double elevation = 0;
    /// Left and right padding each.
    double horizontalPadding = 0;
    /// Top and bottom padding each.
    double verticalPadding = 0;

    friend bool operator==(const ElevatedButtonStyle &, const ElevatedButtonStyle &) = default;
};

/// Floating action button colours of a Material theme.
struct FloatingActionButtonStyle {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)

public:
    QColor background{};
    QColor foreground{};

    friend bool operator==(const FloatingActionButtonStyle &, const FloatingActionButtonStyle &) = default;
};

/// Tab bar settings of a Material theme.
struct TabBarStyle {
    Q_GADGET
    Q_PROPERTY(QColor selectedLabelColor MEMBER selectedLabelColor CONSTANT)
    Q_PROPERTY(QColor unselectedLabelColor MEMBER unselectedLabelColor CONSTANT)
    Q_PROPERTY(double horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding MEMBER verticalPadding CONSTANT)

public:
    QColor selectedLabelColor{};
    QColor unselectedLabelColor{};
    /// Label padding, left and right each.
    double horizontalPadding = 0;
    /// Label padding, top and bottom each.
    double verticalPadding = 0;

    friend bool operator==(const TabBarStyle &, const TabBarStyle &) = default;
};

/// The full Material colour scheme of a theme.
struct ColorScheme {
    Q_GADGET
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface CONSTANT)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)

public:
    bool isDark = false;
    QColor primary{};
    QColor onPrimary{};
    QColor primaryContainer{};
    QColor onPrimaryContainer{};
    QColor secondary{};
    QColor onSecondary{};
    QColor secondaryContainer{};
    QColor onSecondaryContainer{};
    QColor tertiary{};
    QColor onTertiary{};
    QColor tertiaryContainer{};
    QColor onTertiaryContainer{};
    QColor error{};
    QColor onError{};
    QColor errorContainer{};
    QColor onErrorContainer{};
    QColor background{};
    QColor onBackground{};
    QColor surface{};
    QColor onSurface{};
    QColor surfaceVariant{};
    QColor onSurfaceVariant{};
    QColor outline{};
    QColor outlineVariant{};
    QColor shadow{};
    QColor scrim{};
    QColor inverseSurface{};
    QColor onInverseSurface{};
    QColor inversePrimary{};
    QColor surfaceTint{};

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;
};

/// The fifteen text roles of a Material theme.
struct TextTheme {
    Q_GADGET
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(TextStyle headlineLarge MEMBER headlineLarge CONSTANT)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(TextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(TextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    TextStyle displayLarge{};
    TextStyle displayMedium{};
    TextStyle displaySmall{};
    TextStyle headlineLarge{};
    TextStyle headlineMedium{};
    TextStyle headlineSmall{};
    TextStyle titleLarge{};
    TextStyle titleMedium{};
    TextStyle titleSmall{};
    TextStyle bodyLarge{};
    TextStyle bodyMedium{};
    TextStyle bodySmall{};
    TextStyle labelLarge{};
    TextStyle labelMedium{};
    TextStyle labelSmall{};

    friend bool operator==(const TextTheme &, const TextTheme &) = default;
};

/// One Material theme of the Material shell (Material 2 component look); settings not held here keep the
/// Material style's defaults for the theme's brightness.
struct MaterialTheme {
    Q_GADGET
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(bool isMaterial3 MEMBER isMaterial3 CONSTANT)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryHeaderColor MEMBER secondaryHeaderColor CONSTANT)
    Q_PROPERTY(QColor pageBackgroundColor MEMBER pageBackgroundColor CONSTANT)
    Q_PROPERTY(QColor canvasColor MEMBER canvasColor CONSTANT)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor CONSTANT)
    Q_PROPERTY(QColor focusColor MEMBER focusColor CONSTANT)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor CONSTANT)
    Q_PROPERTY(QColor splashColor MEMBER splashColor CONSTANT)
    Q_PROPERTY(QColor hintColor MEMBER hintColor CONSTANT)
    Q_PROPERTY(AppBarStyle appBar MEMBER appBar CONSTANT)
    Q_PROPERTY(NavigationBarStyle navigationBar MEMBER navigationBar CONSTANT)
    Q_PROPERTY(NavigationRailStyle navigationRail MEMBER navigationRail CONSTANT)
    Q_PROPERTY(CardStyle card MEMBER card CONSTANT)
    Q_PROPERTY(ElevatedButtonStyle elevatedButton MEMBER elevatedButton CONSTANT)
    Q_PROPERTY(FloatingActionButtonStyle floatingActionButton MEMBER floatingActionButton CONSTANT)
    Q_PROPERTY(TabBarStyle tabBar MEMBER tabBar CONSTANT)
    Q_PROPERTY(ColorScheme colorScheme MEMBER colorScheme CONSTANT)
    Q_PROPERTY(TextTheme textTheme MEMBER textTheme CONSTANT)

public:
    bool isDark = false;
    /// Always false: the app uses the Material 2 component look.
    bool isMaterial3 = false;
    QColor primaryColor{};
    QColor secondaryHeaderColor{};
    /// Background of pages.
    QColor pageBackgroundColor{};
    /// The contrasting colour of the mode (the scheme's on-background): unstyled menus and the like, and the texts
    /// and version button of the About page.
    QColor canvasColor{};
    QColor highlightColor{};
    QColor focusColor{};
    QColor shadowColor{};
    /// Transparent: touch splashes are not seen.
    QColor splashColor{};
    QColor hintColor{};
    AppBarStyle appBar{};
    NavigationBarStyle navigationBar{};
    NavigationRailStyle navigationRail{};
    CardStyle card{};
    ElevatedButtonStyle elevatedButton{};
    FloatingActionButtonStyle floatingActionButton{};
    TabBarStyle tabBar{};
    ColorScheme colorScheme{};
    TextTheme textTheme{};

    friend bool operator==(const MaterialTheme &, const MaterialTheme &) = default;
};

/// Builds a Material theme. `fontSize` gives the scalable font size of a nominal size; it is called once per text
/// role, in the order of the roles, while the theme is built.
[[nodiscard]] MaterialTheme buildMaterialTheme(bool isDark, const std::function<double(int)> &fontSize);

/// The theme `t` of the way from `from` to `to` (0 to 1), as a theme change shows it while it runs: colours and
/// numbers in between, the rest (typefaces, brightness, flags) of `to` from half way on and of `from` before.
[[nodiscard]] MaterialTheme lerpMaterialTheme(const MaterialTheme &from, const MaterialTheme &to, double t);
