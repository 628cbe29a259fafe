#include "mac_shell_style.h"

#include "build_settings.h"
#include "logging.h"
#include "services/platform_services.h"

#include <QJSEngine>
#include <QJsonObject>

using namespace Qt::StringLiterals;

MacShellStyle *MacShellStyle::instance()
{
    static auto *style = new MacShellStyle;
    return style;
}

MacShellStyle *MacShellStyle::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QColor MacShellStyle::toggleIconColor(bool isDark)
{
    return QColor::fromRgba(isDark ? toggleIconDark : toggleIconLight);
}

QUrl MacShellStyle::orderPage()
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(QString::fromUtf8(BuildSettings::webDomain));
    url.setPath(u"/webshop/item/bloemen-bestellen"_s);
    return url;
}

void MacShellStyle::openOrderPage()
{
    const QString address = orderPage().toString();
    PlatformServices::channel().call(u"url_launcher"_s, u"launch"_s, {{u"url"_s, address}, {u"newWindow"_s, true}},
                                     [address](bool ok, const QJsonValue &) {
                                         if (!ok)
                                             qCWarning(lcLinks).noquote() << "Could not launch link" << address;
                                     });
}
