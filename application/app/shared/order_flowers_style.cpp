#include "app/shared/order_flowers_style.h"

#include "app_session.h"
#include "responsive.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/custom_colors.h"

using namespace Qt::StringLiterals;

OrderFlowersStyle::OrderFlowersStyle(const AppSession &session, QObject *parent)
    : QObject(parent)
    , m_flags(session.flags())
    , m_theme(session.theme())
    , m_responsive(session.responsive())
{
    connect(&m_theme, &CurrentTheme::changed, this, &OrderFlowersStyle::styleChanged);
    connect(&m_responsive, &Responsive::metricsChanged, this, &OrderFlowersStyle::styleChanged);
}

OrderFlowersStyle *OrderFlowersStyle::create(QQmlEngine *engine, QJSEngine *)
{
    return new OrderFlowersStyle(AppSession::of(engine));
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

TextStyle OrderFlowersStyle::labelStyle() const
{
    return labelStyleFor(m_flags, m_theme, m_responsive.fontSize(labelNominalSize));
}

QUrl OrderFlowersStyle::target()
{
    return ContactAddresses::orderPage();
}
