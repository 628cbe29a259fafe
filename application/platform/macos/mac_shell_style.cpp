/*
 * Picks the sidebar shell's colours from the brightness and the window's active state, and opens
 * the order page through the link launcher. The launcher is held by reference and must outlive
 * this object. Fill and label colours come from separate functions, so a change to one condition
 * needs the same change in its partner.
 */
#include "platform/macos/mac_shell_style.h"

#include "services/link_launcher.h"
#include "theme/button_styling/contact_addresses.h"

using namespace Qt::StringLiterals;

MacShellStyle::MacShellStyle(const LinkLauncher &links, QObject *parent)
    : QObject(parent)
    , m_links(links)
{}

QColor MacShellStyle::toggleIconColor(bool isDark)
{
    return QColor::fromRgba(isDark ? toggleIconDark : toggleIconLight);
}

QColor MacShellStyle::sidebarColor(bool isDark, bool isActive)
{
    if (isActive)
        return QColor::fromRgba(isDark ? sidebarActiveDark : sidebarActiveLight);
    return QColor::fromRgba(isDark ? sidebarInactiveDark : sidebarInactiveLight);
}

QColor MacShellStyle::selectionColor(bool isDark, bool isActive)
{
    if (isActive)
        return QColor::fromRgba(accent);
    return QColor::fromRgba(isDark ? unemphasizedSelectionDark : unemphasizedSelectionLight);
}

QColor MacShellStyle::sidebarItemColor(bool isSelected, bool isActive, const QColor &textColor)
{
    // Matches selectionColor: a selected row of an inactive window lies on grey and keeps the
    // caller's colour.
    return isSelected && isActive ? QColor(Qt::white) : textColor;
}

QColor MacShellStyle::pushButtonColor(bool isDark, bool isActive)
{
    if (isActive)
        return QColor::fromRgba(accent);
    return QColor::fromRgba(isDark ? secondaryPushButtonDark : secondaryPushButtonLight);
}

QColor MacShellStyle::pushButtonLabelColor(bool isDark, bool isActive)
{
    // Black is left for one case, the light secondary fill of an inactive window.
    return isActive || isDark ? QColor(Qt::white) : QColor(Qt::black);
}

QUrl MacShellStyle::orderPage()
{
    return ContactAddresses::orderPage();
}

void MacShellStyle::openOrderPage() const
{
    m_links.open(orderPage());
}
