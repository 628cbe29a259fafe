#include "mac_shell_style.h"

#include "services/link_launcher.h"
#include "theme/button_styling/contact_addresses.h"

#include <QJSEngine>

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
    return ContactAddresses::orderPage();
}

void MacShellStyle::openOrderPage()
{
    LinkLauncher::open(orderPage());
}
