/*
 * Keeps the shell's page and sidebar state and announces changes through signals. Whether the
 * sidebar shows is not stored but derived from the open flag, the window width and the
 * narrow-window flag, so resizing, toggling and dragging change those inputs and then emit
 * sidebarChanged.
 */
#include "platform/macos/mac_app_state.h"

#include "app/shared/screens.h"
#include "theme/look.h"

#include <algorithm>

MacAppState::MacAppState(QObject *parent)
    : QObject(parent)
    , m_sidebarWidth(MacSidebarLook::minSidebarWidth)
{}

void MacAppState::setPageIndex(int index)
{
    if (!Screens::contains(index) || index == m_pageIndex)
        return;
    m_pageIndex = index;
    emit pageIndexChanged();
}

void MacAppState::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    const bool wasNarrow = isTooNarrowForSidebar(m_windowWidth);
    m_windowWidth = width;
    // Only the step from wide to narrow clears the flag; shrinking an already narrow window keeps
    // a sidebar the toggle opened.
    if (isTooNarrowForSidebar(width) && !wasNarrow)
        m_isShownWhileNarrow = false;
    emit sidebarChanged();
}

bool MacAppState::isSidebarShown() const
{
    return m_isOpen && (!isTooNarrowForSidebar(m_windowWidth) || m_isShownWhileNarrow);
}

void MacAppState::toggleSidebar()
{
    const bool show = !isSidebarShown();
    // Hiding clears both flags, so a sidebar closed in a narrow window stays closed when the
    // window widens.
    m_isOpen = show;
    m_isShownWhileNarrow = show && isTooNarrowForSidebar(m_windowWidth);
    emit sidebarChanged();
}

void MacAppState::dragSidebarTo(double width)
{
    if (closesSidebar(width)) {
        // The stored width is left alone, so the toggle brings the sidebar back as wide as before.
        m_isOpen = false;
        m_isShownWhileNarrow = false;
    } else {
        m_sidebarWidth = clampedSidebarWidth(width);
    }
    emit sidebarChanged();
}

double MacAppState::clampedSidebarWidth(double width)
{
    return std::clamp(width, MacSidebarLook::minSidebarWidth, MacSidebarLook::maxSidebarWidth);
}

bool MacAppState::closesSidebar(double width)
{
    return width < MacSidebarLook::minSidebarWidth - MacSidebarLook::closeDragMargin;
}

bool MacAppState::isTooNarrowForSidebar(double width)
{
    return width <= MacSidebarLook::hideSidebarAtOrBelow;
}
