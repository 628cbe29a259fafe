/*
 * Builds the app's bar style, turns it into call arguments and sends them over a channel. Without
 * the service nothing is sent, and the answer serves only to log a failure.
 */
#include "services/system_bars.h"

#include "logging.h"
#include "services/platform_clients.h"

using namespace Qt::StringLiterals;

SystemBarStyle SystemBarStyle::app(bool android)
{
    SystemBarStyle style;
    style.navigationBarColor = QColor(Qt::white);
    style.navigationBarDividerColor = QColor(Qt::transparent);
    style.navigationBarIconsDark = true;
    style.statusBarColor = QColor(Qt::transparent);
    style.statusBarIconsDark = true;
    style.statusBarBrightnessDark = android;
    return style;
}

QJsonObject SystemBarStyle::toArguments() const
{
    // Doubles hold the full unsigned 32-bit colour range: opaque white is 4294967295, which does
    // not fit a signed int.
    return {
        {u"navigationBarColor"_s, double(navigationBarColor.rgba())},
        {u"navigationBarDividerColor"_s, double(navigationBarDividerColor.rgba())},
        {u"navigationBarIconsDark"_s, navigationBarIconsDark},
        {u"statusBarColor"_s, double(statusBarColor.rgba())},
        {u"statusBarIconsDark"_s, statusBarIconsDark},
        {u"statusBarBrightnessDark"_s, statusBarBrightnessDark},
    };
}

void SystemBars::applyAppStyle() const
{
    apply(SystemBarStyle::app(m_flags.droid), m_channel);
}

void SystemBars::apply(const SystemBarStyle &style, PlatformChannel &channel)
{
    const SystemBarsClient bars(channel);
    if (!bars.isAvailable())
        return;
    // The callback captures nothing, so an answer that comes after this function returns needs
    // neither the local client nor the style.
    bars.setStyle(style.toArguments(), [](bool success, const QJsonValue &result) {
        if (!success)
            qCWarning(lcStartup).noquote() << "Could not style the system bars:" << result.toString();
    });
}
