#include "design_elements.h"

#include "custom_colors.h"

DesignElements::DesignElements()
{
    connect(CurrentTheme::instance(), &CurrentTheme::changed, this, &DesignElements::themeChanged);
}

DesignElements *DesignElements::create(QQmlEngine *, QJSEngine *)
{
    return new DesignElements;
}

QColor DesignElements::cardBorderColor()
{
    return CustomColors::withOpacity(CurrentTheme::instance()->outlineColor(), 0.3);
}

double DesignElements::materialCardRadius()
{
    // Material 2 cards are rounded by 4 when no theme says otherwise.
    const CurrentTheme *theme = CurrentTheme::instance();
    return theme->hasMaterialTheme() ? theme->material().card.radius : 4;
}

double DesignElements::materialCardBorderWidth()
{
    const CurrentTheme *theme = CurrentTheme::instance();
    return theme->hasMaterialTheme() ? theme->material().card.borderWidth : 0;
}

QColor DesignElements::materialCardBorderColor()
{
    const CurrentTheme *theme = CurrentTheme::instance();
    return theme->hasMaterialTheme() ? theme->material().card.borderColor : QColor(Qt::transparent);
}

TextStyle DesignElements::titleStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    if (flags.droid || flags.web || flags.win || flags.lin)
        return theme.material().textTheme.titleLarge;
    if (flags.ios || flags.mac) {
        TextStyle style = theme.typography().title2;
        style.weight = 700;
        return style;
    }
    return TextStyle{.pixelSize = defaultTextSize, .color = QColor::fromRgba(defaultTextColor)};
}
