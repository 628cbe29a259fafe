/*
 * Chooses the About page's text styles by platform look and supplies its logo URL and version
 * label. The static functions ending in StyleFor work from the flags and theme passed in, and the
 * instance getters call them with the stored pair. A theme change is passed on as `changed`, which
 * makes QML bindings read the styles again.
 */
#include "app/screens/app_screen4/about/about_page_style.h"

#include "app/shared/rounded_image_provider.h"
#include "app_info.h"

using namespace Qt::StringLiterals;

// Copies the flags but keeps only a reference to the theme, which must therefore outlive this
// object.
AboutPageStyle::AboutPageStyle(const OsFlags &flags, const CurrentTheme &theme, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
{
    connect(&m_theme, &CurrentTheme::changed, this, &AboutPageStyle::changed);
}

namespace {

/// A plain text of the Material page: the body text's typeface at the given size, regular, in `color`.
TextStyle plain(const CurrentTheme &theme, double pixelSize, const QColor &color)
{
    TextStyle style = theme.material().textTheme.bodyMedium;
    style.pixelSize = pixelSize;
    style.weight = 400;
    style.color = color;
    return style;
}

// Takes the style by value, so the theme's typography stays as it is and only the copy changes
// weight.
TextStyle bold(TextStyle style)
{
    style.weight = 700;
    return style;
}

} // namespace

TextStyle AboutPageStyle::nameStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    return flags.isApple() ? bold(theme.typography().title1) : plain(theme, 20, theme.material().canvasColor);
}

TextStyle AboutPageStyle::appIdStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    return flags.isApple() ? bold(theme.typography().body) : plain(theme, 14, theme.material().canvasColor);
}

TextStyle AboutPageStyle::versionStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    if (flags.isApple()) {
        TextStyle style = bold(theme.typography().title3);
        // Only this Apple style replaces the colour; the other three keep the one from the
        // typography.
        style.color = QColor::fromRgba(0xFF007AFF);
        return style;
    }
    return plain(theme, 14, theme.material().pageBackgroundColor);
}

TextStyle AboutPageStyle::noticeStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    return flags.isApple() ? bold(theme.typography().title2) : plain(theme, 14, theme.material().canvasColor);
}

QUrl AboutPageStyle::logoSource()
{
    return RoundedImageProvider::url(u"assets/images/logo.png"_s, logoRadius(), logoWidth());
}

QString AboutPageStyle::versionLabel()
{
    return u"Versie: "_s + AppInfo::version();
}
