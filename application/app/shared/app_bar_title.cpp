/*
 * Supplies the title logo's size, tint, name and source, the source being a URL that combines the
 * SVG asset with the tint.
 */
#include "app/shared/app_bar_title.h"

#include "app/shared/tinted_svg_provider.h"
#include "services/desktop_identity.h"
#include "theme/custom_colors.h"

using namespace Qt::StringLiterals;

QSizeF AppBarTitleStyle::logoSizeFor(const OsFlags &flags)
{
    if (flags.droid || flags.lin || flags.win || flags.web)
        return {248, 48};
    if (flags.isApple())
        return {145, 28};
    // With no platform flag set the size is a default QSizeF, which is invalid (-1 by -1).
    return {};
}

QColor AppBarTitleStyle::tint()
{
    return QColor::fromRgba(CustomColors::brandTint);
}

QString AppBarTitleStyle::logoName()
{
    return DesktopIdentity::organizationName();
}

QString AppBarTitleStyle::logoAsset()
{
    return u"assets/images/stichtingzelvano.svg"_s;
}

QUrl AppBarTitleStyle::logoSource()
{
    return TintedSvgProvider::url(logoAsset(), tint());
}
