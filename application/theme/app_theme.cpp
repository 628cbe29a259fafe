/*
 * Builds the light and dark Material themes from fixed colour tables and computes the in-between
 * themes shown while one changes into the other. buildMaterialTheme() chooses each palette value
 * by brightness, then adds a colour scheme and a text theme made by the helpers above it.
 * lerpMaterialTheme() takes two finished themes and blends them field by field through Lerp.
 * Nothing here keeps state between calls: each result is a new value that depends only on the
 * arguments and, for font sizes, on what the caller's function returns.
 */
#include "theme/app_theme.h"

#include "theme/current_theme.h"
#include "theme/custom_colors.h"

#include <optional>

namespace {

using Palette = CustomColors;

// A scoped enum does not convert to int, so a slant cannot be passed by mistake where the text
// style helper expects a size or a weight.
enum class Slant { Upright, Italic };

// Goes through fromRgba() because the QColor constructor that takes a QRgb ignores the alpha byte
// and makes the colour opaque; the values made with withOpacity() would lose their transparency
// that way.
[[nodiscard]] QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// Designated initialisers must follow the declaration order of ColorScheme. A colour left out
// would still compile and be an invalid default QColor, so a new field in the struct needs an
// entry both here and in darkColorScheme().
[[nodiscard]] ColorScheme lightColorScheme()
{
    return ColorScheme{
        .isDark = false,
        .primary = argb(0xFF242424),
        .onPrimary = argb(Palette::white),
        .primaryContainer = argb(Palette::withOpacity(0xFFE8E8E8, 0.6)),
        .onPrimaryContainer = argb(0xFF001D32),
        .secondary = argb(0xFF7D5800),
        .onSecondary = argb(Palette::white),
        .secondaryContainer = argb(0xFFFFDEA9),
        .onSecondaryContainer = argb(0xFF271900),
        .tertiary = argb(0xFF006780),
        .onTertiary = argb(Palette::white),
        .tertiaryContainer = argb(0xFFB8EAFF),
        .onTertiaryContainer = argb(0xFF001F28),
        .error = argb(0xFFBA1A1A),
        .onError = argb(Palette::white),
        .errorContainer = argb(0xFFFFDAD6),
        .onErrorContainer = argb(0xFF410002),
        .background = argb(Palette::scaffoldBackgroundColorLight),
        .onBackground = argb(0xFF1A1C1E),
        .surface = argb(0xFFFCFCFF),
        .onSurface = argb(0xFF1A1C1E),
        .surfaceVariant = argb(0xFFF5F5F5),
        .onSurfaceVariant = argb(0xFF42474E),
        .outline = argb(0xFF72787F),
        .outlineVariant = argb(0xFFC2C7CF),
        .shadow = argb(Palette::black),
        .scrim = argb(Palette::black),
        .inverseSurface = argb(0xFF2F3033),
        .onInverseSurface = argb(0xFFF0F0F4),
        .inversePrimary = argb(0xFF95CCFF),
        .surfaceTint = argb(0xFF006399),
    };
}

// Sets the same fields as lightColorScheme(). The inverse roles borrow from the other mode:
// inversePrimary here is the light scheme's surfaceTint (0xFF006399), and the light inversePrimary
// is this scheme's surfaceTint (0xFF95CCFF).
[[nodiscard]] ColorScheme darkColorScheme()
{
    return ColorScheme{
        .isDark = true,
        .primary = argb(0xFF242424),
        .onPrimary = argb(0xFF003352),
        .primaryContainer = argb(Palette::withOpacity(0xFF242424, 0.5)),
        .onPrimaryContainer = argb(0xFFCDE5FF),
        .secondary = argb(0xFFF9BC49),
        .onSecondary = argb(0xFF422C00),
        .secondaryContainer = argb(0xFF5F4100),
        .onSecondaryContainer = argb(0xFFFFDEA9),
        .tertiary = argb(0xFF5ED4FC),
        .onTertiary = argb(0xFF003544),
        .tertiaryContainer = argb(0xFF004D61),
        .onTertiaryContainer = argb(0xFFB8EAFF),
        .error = argb(0xFFFFB4AB),
        .onError = argb(0xFF690005),
        .errorContainer = argb(0xFF93000A),
        .onErrorContainer = argb(0xFFFFDAD6),
        .background = argb(Palette::scaffoldBackgroundColorDark),
        .onBackground = argb(0xFFE2E2E5),
        .surface = argb(0xFF1A1C1E),
        .onSurface = argb(0xFFE2E2E5),
        .surfaceVariant = argb(0xFF1E1D1D),
        .onSurfaceVariant = argb(0xFFC2C7CF),
        .outline = argb(0xFF8C9198),
        .outlineVariant = argb(0xFF42474E),
        .shadow = argb(Palette::black),
        .scrim = argb(Palette::black),
        .inverseSurface = argb(0xFFE2E2E5),
        .onInverseSurface = argb(0xFF1A1C1E),
        .inversePrimary = argb(0xFF006399),
        .surfaceTint = argb(0xFF95CCFF),
    };
}

// Sizes, weights and slants are the same in both modes; only the title typeface and the text
// colour depend on isDark. The sizes passed below are nominal, and fontSize turns each into the
// pixel size that is stored. An empty fontSize would throw std::bad_function_call at the first
// role.
[[nodiscard]] TextTheme buildTextTheme(bool isDark, const std::function<double(int)> &fontSize)
{
    const QString workSans = QStringLiteral("Work Sans");
    const QString ubuntu = QStringLiteral("Ubuntu");
    const QString lato = QStringLiteral("Lato");
    const QString montserrat = QStringLiteral("Montserrat");
    // The three title roles are the only typographic difference between the themes.
    const QString title = isDark ? QStringLiteral("Oswald") : QStringLiteral("Roboto");
    constexpr double titleLetterSpacing = 1.5;
    // One colour serves all fifteen roles, so text that needs another colour has to override it
    // where it is drawn.
    const QColor color = argb(isDark ? Palette::white : Palette::black);

    // Calls fontSize exactly once per use, which keeps the promise of one call per role. Leaving
    // out the letter spacing stores 0 with hasLetterSpacing false, so "not set" stays distinct
    // from an explicit 0. For titleLarge the result is fontSize(17) pixels, weight 700, spacing
    // 1.5 and hasLetterSpacing true.
    const auto style = [&](const QString &family, int nominalSize, int weight, Slant slant,
                           std::optional<double> letterSpacing = std::nullopt) {
        return TextStyle{
            .family = family,
            .pixelSize = fontSize(nominalSize),
            .weight = weight,
            .isItalic = slant == Slant::Italic,
            .letterSpacing = letterSpacing.value_or(0),
            .hasLetterSpacing = letterSpacing.has_value(),
            .color = color,
        };
    };

    // A braced initialiser runs its elements in order, so the sizes are taken role by role.
    return TextTheme{
        .displayLarge = style(workSans, 17, 700, Slant::Upright),
        .displayMedium = style(workSans, 16, 600, Slant::Italic),
        .displaySmall = style(workSans, 15, 500, Slant::Upright),
        .headlineLarge = style(ubuntu, 15, 700, Slant::Upright),
        .headlineMedium = style(ubuntu, 14, 700, Slant::Italic),
        .headlineSmall = style(ubuntu, 13, 500, Slant::Upright),
        .titleLarge = style(title, 17, 700, Slant::Upright, titleLetterSpacing),
        .titleMedium = style(title, 16, 600, Slant::Upright, titleLetterSpacing),
        .titleSmall = style(title, 15, 500, Slant::Upright, titleLetterSpacing),
        .bodyLarge = style(lato, 14, 700, Slant::Upright),
        .bodyMedium = style(lato, 13, 600, Slant::Upright),
        .bodySmall = style(lato, 12, 500, Slant::Upright),
        .labelLarge = style(montserrat, 10, 700, Slant::Upright),
        .labelMedium = style(montserrat, 9, 600, Slant::Italic),
        .labelSmall = style(montserrat, 8, 500, Slant::Upright),
    };
}

} // namespace

// Resolves the shared colours first, so that parts meant to match take the same value, then fills
// the theme in one initialiser. fontSize is used only during this call, by buildTextTheme(), and
// is not kept; a change of scale therefore needs a newly built theme.
MaterialTheme buildMaterialTheme(bool isDark, const std::function<double(int)> &fontSize)
{
    // The light value comes first and the dark one second. Both have the same type, so swapped
    // arguments would compile and silently exchange the modes.
    const auto pick = [isDark](QRgb light, QRgb dark) { return argb(isDark ? dark : light); };
    // Shared by the page, the app bar, the navigation bar and the navigation rail, which therefore
    // blend into one surface.
    const QColor page = pick(Palette::scaffoldBackgroundColorLight, Palette::scaffoldBackgroundColorDark);
    const QColor contrast = pick(Palette::black, Palette::white);
    // In the light theme this equals the contrast colour, so selected and unselected rail entries
    // look alike there; only the dark theme sets them apart, with grey for the unselected ones.
    const QColor railUnselected = pick(Palette::black, Palette::grey500);
    // Selected and unselected destinations of the bottom bar carry the same label style.
    const LabelStyle navigationLabel{
        .color = pick(Palette::primaryColorLight, Palette::primaryColorDark),
        .pixelSize = 13,
        .letterSpacing = 1.0,
    };
    // Made before the theme because canvasColor is read from it. It is chosen by the same isDark,
    // so the theme's own flag and the scheme's flag agree.
    const ColorScheme scheme = isDark ? darkColorScheme() : lightColorScheme();

    // The initialisers follow the declaration order of MaterialTheme. Some parts differ by mode in
    // more than colour: a dark card has a border 1 wide in faint grey, while a light card has
    // width 0 and a transparent border colour. Button sizes and tab paddings are the same in both
    // modes.
    return MaterialTheme{
        .isDark = isDark,
        .isMaterial3 = false,
        .primaryColor = pick(Palette::primaryColorLight, Palette::primaryColorDark),
        .secondaryHeaderColor = argb(Palette::secondaryColorLight),
        .pageBackgroundColor = page,
        .canvasColor = scheme.onBackground,
        .highlightColor = pick(Palette::highlightColorLight, Palette::highlightColorDark),
        .focusColor = pick(Palette::focusColorLight, Palette::focusColorDark),
        .shadowColor = pick(Palette::shadowColorLight, Palette::shadowColorDark),
        .splashColor = pick(Palette::splashColorLight, Palette::splashColorDark),
        .hintColor = pick(Palette::hintColorLight, Palette::hintColorDark),
        .appBar = {.background = page, .elevation = 0, .iconColor = contrast, .isTitleCentered = false},
        .navigationBar =
            {
                .background = page,
                .indicatorColor = pick(Palette::black12, Palette::white12),
                .selectedLabel = navigationLabel,
                .unselectedLabel = navigationLabel,
            },
        // The indicator takes the background colour, so it is not seen.
        .navigationRail =
            {
                .background = page,
                .indicatorColor = page,
                .selectedLabelColor = contrast,
                .unselectedLabelColor = railUnselected,
                .selectedIconColor = contrast,
                .unselectedIconColor = railUnselected,
            },
        .card =
            {
                .color = pick(Palette::cardColorLight, Palette::cardColorDark),
                .radius = 6,
                .borderWidth = isDark ? 1.0 : 0.0,
                .borderColor = isDark ? argb(Palette::withOpacity(Palette::grey500, 0.2)) : argb(Palette::transparent),
            },
        .elevatedButton =
            {
                .background = pick(Palette::elevatedButtonLight, Palette::elevatedButtonDark),
                .foreground = argb(Palette::black),
                .radius = 10,
                .elevation = 0,
                .horizontalPadding = 20,
                .verticalPadding = 10,
            },
        .floatingActionButton = {.background = contrast, .foreground = pick(Palette::white, Palette::black)},
        .tabBar =
            {
                .selectedLabelColor = contrast,
                .unselectedLabelColor = argb(Palette::grey500),
                .horizontalPadding = 25,
                .verticalPadding = 0,
            },
        .colorScheme = scheme,
        .textTheme = buildTextTheme(isDark, fontSize),
    };
}

namespace {

// Linear interpolation of every part of a theme, in the manner of a theme animation: values that cannot be mixed
// switch half way.
struct Lerp {
    // Position between the two themes. lerpMaterialTheme() handles both ends itself and creates a
    // Lerp only for values in between.
    double t;

    // The basis of the other blends. A card border going from 0 to 1 is 0.25 wide at t = 0.25, and
    // equal ends stay as they are, since the difference is 0.
    [[nodiscard]] double operator()(double a, double b) const { return a + (b - a) * t; }
    // Both ends are converted to RGB first, so the channels match even if a colour was specified
    // in another model. Alpha is blended on its own, without premultiplying, so a transparent end
    // still contributes its red, green and blue. For the error colour from light to dark, red goes
    // from 186 to 255 and is about 220.5 at t = 0.5.
    [[nodiscard]] QColor operator()(const QColor &a, const QColor &b) const
    {
        const QColor from = a.toRgb();
        const QColor to = b.toRgb();
        return QColor::fromRgbF(static_cast<float>((*this)(from.redF(), to.redF())),
                                static_cast<float>((*this)(from.greenF(), to.greenF())),
                                static_cast<float>((*this)(from.blueF(), to.blueF())),
                                static_cast<float>((*this)(from.alphaF(), to.alphaF())));
    }
    // For values with nothing in between, such as flags and typeface names. At exactly 0.5 it
    // already gives b. It returns a reference to one of its arguments, so the result must be
    // copied before that argument goes away.
    template<typename T> [[nodiscard]] const T &pick(const T &a, const T &b) const { return t < 0.5 ? a : b; }

    // Starts from a copy of the nearer style, then overwrites what can be blended. Family, weight,
    // slant and hasLetterSpacing therefore jump at half way: a title changes from Roboto to Oswald
    // at t = 0.5 while its size and colour move smoothly.
    [[nodiscard]] TextStyle operator()(const TextStyle &a, const TextStyle &b) const
    {
        TextStyle style = pick(a, b);
        style.pixelSize = (*this)(a.pixelSize, b.pixelSize);
        style.letterSpacing = (*this)(a.letterSpacing, b.letterSpacing);
        style.color = (*this)(a.color, b.color);
        return style;
    }
    // Every field of LabelStyle can be blended, so no picked copy is needed. A field added to that
    // struct must be added here too, or blended labels would hold its default value.
    [[nodiscard]] LabelStyle operator()(const LabelStyle &a, const LabelStyle &b) const
    {
        return {.color = (*this)(a.color, b.color),
                .pixelSize = (*this)(a.pixelSize, b.pixelSize),
                .letterSpacing = (*this)(a.letterSpacing, b.letterSpacing)};
    }
};

} // namespace

// Works on finished themes only and never calls the font size function, so text sizes in between
// come from the sizes already stored in the two themes.
MaterialTheme lerpMaterialTheme(const MaterialTheme &from, const MaterialTheme &to, double t)
{
    // Values of t outside 0 to 1 are clamped to the ends. Returning the input itself also makes
    // the ends compare equal to the original themes, with no rounding from the colour conversion.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const Lerp mix{t};
    // The copy supplies everything not assigned below, including isDark, isMaterial3 and the title
    // alignment, all of which switch at half way. A colour or number added to MaterialTheme needs
    // its own line below, or it will jump there instead of moving.
    MaterialTheme theme = mix.pick(from, to);
    // Both operands always come from the two inputs and not from the result, which already holds
    // one of them; blending from the result would start at the wrong value.
    theme.primaryColor = mix(from.primaryColor, to.primaryColor);
    theme.secondaryHeaderColor = mix(from.secondaryHeaderColor, to.secondaryHeaderColor);
    theme.pageBackgroundColor = mix(from.pageBackgroundColor, to.pageBackgroundColor);
    // In both built themes this equals the scheme's onBackground, and that colour is blended below
    // with the same t, so the two stay equal during the change.
    theme.canvasColor = mix(from.canvasColor, to.canvasColor);
    theme.highlightColor = mix(from.highlightColor, to.highlightColor);
    theme.focusColor = mix(from.focusColor, to.focusColor);
    theme.shadowColor = mix(from.shadowColor, to.shadowColor);
    theme.splashColor = mix(from.splashColor, to.splashColor);
    theme.hintColor = mix(from.hintColor, to.hintColor);

    theme.appBar.background = mix(from.appBar.background, to.appBar.background);
    theme.appBar.elevation = mix(from.appBar.elevation, to.appBar.elevation);
    theme.appBar.iconColor = mix(from.appBar.iconColor, to.appBar.iconColor);

    theme.navigationBar.background = mix(from.navigationBar.background, to.navigationBar.background);
    theme.navigationBar.indicatorColor = mix(from.navigationBar.indicatorColor, to.navigationBar.indicatorColor);
    // Uses the LabelStyle overload. Size 13 and spacing 1.0 are the same in both built themes, so
    // only the label colour moves.
    theme.navigationBar.selectedLabel = mix(from.navigationBar.selectedLabel, to.navigationBar.selectedLabel);
    theme.navigationBar.unselectedLabel = mix(from.navigationBar.unselectedLabel, to.navigationBar.unselectedLabel);

    const NavigationRailStyle &railFrom = from.navigationRail;
    const NavigationRailStyle &railTo = to.navigationRail;
    // Replaces the whole struct, unlike the field-by-field parts around it. A field missing from
    // this list would become an invalid default colour instead of keeping the picked one.
    theme.navigationRail = {
        .background = mix(railFrom.background, railTo.background),
        .indicatorColor = mix(railFrom.indicatorColor, railTo.indicatorColor),
        .selectedLabelColor = mix(railFrom.selectedLabelColor, railTo.selectedLabelColor),
        .unselectedLabelColor = mix(railFrom.unselectedLabelColor, railTo.unselectedLabelColor),
        .selectedIconColor = mix(railFrom.selectedIconColor, railTo.selectedIconColor),
        .unselectedIconColor = mix(railFrom.unselectedIconColor, railTo.unselectedIconColor),
    };

    theme.card.color = mix(from.card.color, to.card.color);
    theme.card.radius = mix(from.card.radius, to.card.radius);
    // Between the built themes the border grows or shrinks while its colour fades, so it does not
    // appear at full strength in one step.
    theme.card.borderWidth = mix(from.card.borderWidth, to.card.borderWidth);
    theme.card.borderColor = mix(from.card.borderColor, to.card.borderColor);

    // Radius, elevation and paddings stay as picked. They are equal in the two built themes, so
    // nothing jumps at half way.
    theme.elevatedButton.background = mix(from.elevatedButton.background, to.elevatedButton.background);
    theme.elevatedButton.foreground = mix(from.elevatedButton.foreground, to.elevatedButton.foreground);
    // The built themes swap these two colours between modes, so the background and foreground fade
    // in opposite directions and meet at the same grey at t = 0.5.
    theme.floatingActionButton.background =
        mix(from.floatingActionButton.background, to.floatingActionButton.background);
    theme.floatingActionButton.foreground =
        mix(from.floatingActionButton.foreground, to.floatingActionButton.foreground);
    // The paddings come from the picked copy; both built themes use 25 and 0.
    theme.tabBar.selectedLabelColor = mix(from.tabBar.selectedLabelColor, to.tabBar.selectedLabelColor);
    theme.tabBar.unselectedLabelColor = mix(from.tabBar.unselectedLabelColor, to.tabBar.unselectedLabelColor);

    const ColorScheme &a = from.colorScheme;
    const ColorScheme &b = to.colorScheme;
    // A reference into the result, so the assignments below change the returned theme directly.
    // The scheme's isDark was already set by the picked copy and switches together with the
    // theme's own flag.
    ColorScheme &scheme = theme.colorScheme;
    scheme.primary = mix(a.primary, b.primary);
    scheme.onPrimary = mix(a.onPrimary, b.onPrimary);
    scheme.primaryContainer = mix(a.primaryContainer, b.primaryContainer);
    scheme.onPrimaryContainer = mix(a.onPrimaryContainer, b.onPrimaryContainer);
    scheme.secondary = mix(a.secondary, b.secondary);
    scheme.onSecondary = mix(a.onSecondary, b.onSecondary);
    scheme.secondaryContainer = mix(a.secondaryContainer, b.secondaryContainer);
    scheme.onSecondaryContainer = mix(a.onSecondaryContainer, b.onSecondaryContainer);
    scheme.tertiary = mix(a.tertiary, b.tertiary);
    scheme.onTertiary = mix(a.onTertiary, b.onTertiary);
    scheme.tertiaryContainer = mix(a.tertiaryContainer, b.tertiaryContainer);
    scheme.onTertiaryContainer = mix(a.onTertiaryContainer, b.onTertiaryContainer);
    scheme.error = mix(a.error, b.error);
    scheme.onError = mix(a.onError, b.onError);
    scheme.errorContainer = mix(a.errorContainer, b.errorContainer);
    scheme.onErrorContainer = mix(a.onErrorContainer, b.onErrorContainer);
    scheme.background = mix(a.background, b.background);
    scheme.onBackground = mix(a.onBackground, b.onBackground);
    scheme.surface = mix(a.surface, b.surface);
    scheme.onSurface = mix(a.onSurface, b.onSurface);
    scheme.surfaceVariant = mix(a.surfaceVariant, b.surfaceVariant);
    scheme.onSurfaceVariant = mix(a.onSurfaceVariant, b.onSurfaceVariant);
    scheme.outline = mix(a.outline, b.outline);
    scheme.outlineVariant = mix(a.outlineVariant, b.outlineVariant);
    // Shadow and scrim are the same black in both built schemes, so blending leaves them
    // unchanged; the lines matter only for themes whose values differ.
    scheme.shadow = mix(a.shadow, b.shadow);
    scheme.scrim = mix(a.scrim, b.scrim);
    scheme.inverseSurface = mix(a.inverseSurface, b.inverseSurface);
    scheme.onInverseSurface = mix(a.onInverseSurface, b.onInverseSurface);
    scheme.inversePrimary = mix(a.inversePrimary, b.inversePrimary);
    scheme.surfaceTint = mix(a.surfaceTint, b.surfaceTint);

    const TextTheme &ta = from.textTheme;
    const TextTheme &tb = to.textTheme;
    // Also replaces the whole struct, so all fifteen roles must be listed; a missing one would
    // fall back to a default TextStyle. Each role is blended with its own counterpart through the
    // TextStyle overload.
    theme.textTheme = {
        .displayLarge = mix(ta.displayLarge, tb.displayLarge),
        .displayMedium = mix(ta.displayMedium, tb.displayMedium),
        .displaySmall = mix(ta.displaySmall, tb.displaySmall),
        .headlineLarge = mix(ta.headlineLarge, tb.headlineLarge),
        .headlineMedium = mix(ta.headlineMedium, tb.headlineMedium),
        .headlineSmall = mix(ta.headlineSmall, tb.headlineSmall),
        .titleLarge = mix(ta.titleLarge, tb.titleLarge),
        .titleMedium = mix(ta.titleMedium, tb.titleMedium),
        .titleSmall = mix(ta.titleSmall, tb.titleSmall),
        .bodyLarge = mix(ta.bodyLarge, tb.bodyLarge),
        .bodyMedium = mix(ta.bodyMedium, tb.bodyMedium),
        .bodySmall = mix(ta.bodySmall, tb.bodySmall),
        .labelLarge = mix(ta.labelLarge, tb.labelLarge),
        .labelMedium = mix(ta.labelMedium, tb.labelMedium),
        .labelSmall = mix(ta.labelSmall, tb.labelSmall),
    };
    return theme;
}
