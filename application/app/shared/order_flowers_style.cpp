/*
 * Works out the order button's label style from the platform flags, the theme and the responsive
 * font size, and passes on the address to open. The style is not stored: labelStyle() computes it
 * on each read, and a change of theme or metrics emits styleChanged so that bindings read it
 * again.
 */
#include "app/shared/order_flowers_style.h"

#include "responsive.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/custom_colors.h"

using namespace Qt::StringLiterals;

OrderFlowersStyle::OrderFlowersStyle(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive,
                                     QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
    , m_responsive(responsive)
{
    connect(&m_theme, &CurrentTheme::changed, this, &OrderFlowersStyle::styleChanged);
    connect(&m_responsive, &Responsive::metricsChanged, this, &OrderFlowersStyle::styleChanged);
}

TextStyle OrderFlowersStyle::labelStyleFor(const OsFlags &flags, const CurrentTheme &theme, double scaledSize)
{
    // isApple() alone does not decide: with the web flag set too, the Material style below
    // applies. This branch keeps the size of title3 and ignores `scaledSize`.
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

TextStyle OrderFlowersStyle::labelStyle() const
{
    return labelStyleFor(m_flags, m_theme, m_responsive.fontSize(labelNominalSize));
}

QUrl OrderFlowersStyle::target()
{
    return ContactAddresses::orderPage();
}
