/*
 * Builds the iOS-style theme as plain values. One brightness flag picks the text colour and the
 * primary colour, and a local helper stamps each text role with that same text colour.
 * tessivaLight keeps one finished theme for each brightness and hands out references to them,
 * while buildTessivaTheme makes a fresh one at each call. The families named in the styles are
 * listed again in tessivaTypefaces, so a family added to a style has to be added there too.
 */
#include "theme/ios_theme.h"

#include "services/font_provider.h"
#include "theme/custom_colors.h"

#include <QFont>
#include <optional>

namespace {

/// The Apple system blue of dark mode.
constexpr QRgb systemBlueDark = 0xFF0A84FF;

} // namespace

QColor tessivaTextColor(bool isDark)
{
    return QColor::fromRgba(isDark ? CustomColors::white : CustomColors::black);
}

QColor tessivaPrimaryColor(bool isDark)
{
    return QColor::fromRgba(isDark ? systemBlueDark : CustomColors::appleAccent);
}

TessivaThemeData buildTessivaTheme(bool isDark)
{
    const QString lato = QStringLiteral("Lato");
    const QString notoSerif = QStringLiteral("Noto Serif");
    const QString notoSans = QStringLiteral("Noto Sans");
    const QColor color = tessivaTextColor(isDark);

    // Styles without a weight of their own draw the family's regular face.
    const auto style = [&color](const QString &family, double size, int weight,
                                std::optional<double> letterSpacing = std::nullopt) {
        // An omitted spacing is stored as 0 with hasLetterSpacing false, which keeps it distinct
        // from a spacing given as 0.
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

    TextStyle defaultText = style(lato, 13, 600);
    defaultText.isMerging = true;
    const TextStyle action = style(notoSerif, 17, QFont::Normal, -0.41);

    return TessivaThemeData{
        .isDark = isDark,
        .primaryColor = tessivaPrimaryColor(isDark),
        .textTheme =
            {
                .textStyle = defaultText,
                .actionTextStyle = action,
                .tabLabelTextStyle = style(notoSerif, 10, QFont::Normal, -0.24),
                .navTitleTextStyle = style(notoSerif, 17, 600, -0.41),
                .navLargeTitleTextStyle = style(notoSans, 34, 700, 0.41),
                .navActionTextStyle = action,
                .pickerTextStyle = style(notoSans, 21, 400, -0.6),
                .dateTimePickerTextStyle = style(notoSans, 21, 400),
            },
    };
}

QStringList tessivaTypefaces()
{
    return {QStringLiteral("Lato"), QStringLiteral("Noto Serif"), QStringLiteral("Noto Sans")};
}

const TessivaThemeData &tessivaLight(bool isDark)
{
    // The first call builds both themes, whichever brightness it asks for. The references stay
    // valid until the statics are destroyed at program exit.
    static const TessivaThemeData light = buildTessivaTheme(false);
    static const TessivaThemeData dark = buildTessivaTheme(true);
    return isDark ? dark : light;
}
