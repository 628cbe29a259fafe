/*
 * Works out where a window starts on its screen and handles its shortcuts; WindowKeys is a child
 * of its window and remembers the window's states on entering full screen, to restore them on
 * leaving.
 */
#include "tavrin/desktop_window.h"

#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tavrin {

QRect startGeometry(const QSize &wanted, const QRect &available, bool keepSize, qreal devicePixelRatio)
{
    const bool fractional = devicePixelRatio != std::round(devicePixelRatio);
    // At a fractional ratio the limit is one pixel less each way: 1536x824 at 1.25 leaves
    // 1535x823, at 2.0 all of it.
    const QSize room = fractional ? available.size() - QSize(1, 1) : available.size();
    const QSize size = keepSize ? wanted : wanted.boundedTo(room);
    // A kept size wider than the area would give a negative margin; 0 keeps the left edge in view.
    const int x = available.x() + std::max(0, (available.width() - size.width()) / 2);
    const int y = available.y() + std::max(0, (available.height() - size.height()) / 2);
    return {QPoint(x, y), size};
}

WindowKeys::WindowKeys(QWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_leaveFullScreen(new QShortcut(QKeySequence(Qt::Key_Escape), &window))
{
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W})
        connect(new QShortcut(QKeySequence(keys), &window), &QShortcut::activated, &window, &QWindow::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), &window), &QShortcut::activated, this,
            &WindowKeys::toggleFullScreen);
    // Only in full screen, so that the items see Escape otherwise.
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, &WindowKeys::leaveFullScreen);
    // Follows the window's state, not F11, so Escape also works when full screen was entered
    // another way.
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { m_leaveFullScreen->setEnabled(state == Qt::WindowFullScreen); });
}

void WindowKeys::toggleFullScreen()
{
    if (m_window.windowStates().testFlag(Qt::WindowFullScreen)) {
        leaveFullScreen();
        return;
    }
    // Read before showFullScreen() changes them.
    m_statesBefore = m_window.windowStates();
    m_window.showFullScreen();
}

void WindowKeys::leaveFullScreen()
{
    // Back to the state it left, maximised included.
    m_window.setWindowStates(m_statesBefore & ~Qt::WindowFullScreen);
}

} // namespace tavrin
