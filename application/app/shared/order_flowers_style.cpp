#include "order_flowers_style.h"

#include "constants/responsive.h"
#include "contact_addresses.h"
#include "custom_colors.h"

using namespace Qt::StringLiterals;

OrderFlowersStyle::OrderFlowersStyle()
{
    connect(CurrentTheme::instance(), &CurrentTheme::changed, this, &OrderFlowersStyle::styleChanged);
    connect(Responsive::instance(), &Responsive::metricsChanged, this, &OrderFlowersStyle::styleChanged);
}

OrderFlowersStyle *OrderFlowersStyle::create(QQmlEngine *, QJSEngine *)
{
    return new OrderFlowersStyle;
}

TextStyle OrderFlowersStyle::labelStyleFor(const OsFlags &flags, const CurrentTheme &theme, double scaledSize)
{
    if (!flags.droid && !flags.web && !flags.win && !flags.lin && flags.isApple()) {
        TextStyle style = theme.typography().title3;
        style.color = QColor::fromRgba(CustomColors::white);
        return style;
    }
    TextStyle style = theme.material().textTheme.titleSmall;
    style.family = u"Oswald"_s;
    style.weight = 500;
    style.isItalic = false;
    style.pixelSize = scaledSize;
    style.color = QColor::fromRgba(CustomColors::white);
    return style;
}

TextStyle OrderFlowersStyle::labelStyle()
{
    return labelStyleFor(OS::flags(), *CurrentTheme::instance(), Responsive::instance()->fontSize(labelNominalSize));
}

QUrl OrderFlowersStyle::target()
{
    return ContactAddresses::orderPage();
}
