/*
 * Builds a light and a dark set of text styles that differ only in colour, and hands out shared
 * references to them.
 */
#include "theme/mac_theme.h"

#include "services/font_provider.h"

#include <optional>

namespace {

/// Black and white at 85 %: the macOS-style text colours.
constexpr QRgb textColorLight = 0xD8000000;
constexpr QRgb textColorDark = 0xD8FFFFFF;

} // namespace

MacAppTheme::MacAppTheme(QObject *parent)
    : QObject(parent)
{}

MacTextTheme buildMacTypography(bool isDark)
{
    const QString family{appleSystemFaceStandIn};
    // fromRgba keeps the alpha byte, 0xD8 or 216 of 255; QColor's plain QRgb constructor would
    // make the text opaque.
    const QColor color = QColor::fromRgba(isDark ? textColorDark : textColorLight);

    // With std::nullopt, as for callout, hasLetterSpacing is false and TextStyle::font() sets no
    // spacing; a given 0 would set it explicitly.
    const auto style = [&](double size, int weight, std::optional<double> letterSpacing) {
        return TextStyle{
            .family = family,
            .pixelSize = size,
            .weight = weight,
            .isItalic = false,
            .letterSpacing = letterSpacing.value_or(0),
            .hasLetterSpacing = letterSpacing.has_value(),
            .color = color,
        };
    };

    return MacTextTheme{
        .largeTitle = style(26, 400, 0.22),
        .title1 = style(22, 400, -0.26),
        .title2 = style(17, 400, -0.43),
        .title3 = style(15, 400, -0.23),
        .headline = style(13, 700, -0.08),
        .body = style(13, 400, 0.06),
        .callout = style(12, 400, std::nullopt),
        .subheadline = style(11, 400, 0.06),
        .footnote = style(10, 400, 0.12),
        .caption1 = style(10, 400, 0.12),
        .caption2 = style(10, 510, 0.12),
    };
}

const MacTextTheme &macTypography(bool isDark)
{
    // The first call builds both sets, whichever is asked for; the returned references stay valid
    // until static destruction at exit.
    static const MacTextTheme light = buildMacTypography(false);
    static const MacTextTheme dark = buildMacTypography(true);
    return isDark ? dark : light;
}
