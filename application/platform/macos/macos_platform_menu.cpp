#include "macos_platform_menu.h"

#include <QJSEngine>

MacosPlatformMenu *MacosPlatformMenu::instance()
{
    static auto *menu = new MacosPlatformMenu;
    return menu;
}

MacosPlatformMenu *MacosPlatformMenu::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}
