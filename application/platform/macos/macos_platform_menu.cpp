/*
 * Hands the parent to QObject, which deletes this object with it.
 */
#include "platform/macos/macos_platform_menu.h"

MacosPlatformMenu::MacosPlatformMenu(QObject *parent)
    : QObject(parent)
{}
