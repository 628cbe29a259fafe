#pragma once

#include "tavrin_engine.h"

#include <QObject>
#include <QRect>
#include <QSize>

class QShortcut;
class QWindow;

namespace tavrin {

/// Where a window of `wanted` logical pixels starts in a screen's available area `available` (logical pixels, the
/// screen without its panels) of `devicePixelRatio`: centred, and cut down to the area where it is larger. At a
/// fractional ratio the logical area is rounded and may reach past the screen's real edge by a fraction of a pixel,
/// so there the window stays a logical pixel short of it. `keepSize` keeps the size as it is (one asked for on the
/// command line wins); such a window is centred where it fits and starts at the area's top left edge where it does
/// not, so that its title bar stays on the screen.
[[nodiscard]] TAVRIN_API QRect startGeometry(const QSize &wanted, const QRect &available, bool keepSize,
                                             qreal devicePixelRatio = 1.0);

/// The keys a desktop window answers to wherever the focus is: Ctrl+Q and Ctrl+W close it, F11 switches full
/// screen on and off, and Escape leaves full screen (elsewhere Escape goes to the window's items as before).
class TAVRIN_API WindowKeys : public QObject {
    Q_OBJECT

public:
    /// Watches `window`, whose child it becomes.
    explicit WindowKeys(QWindow &window);

private:
    void toggleFullScreen();
    void leaveFullScreen();

    QWindow &m_window;
    QShortcut *m_leaveFullScreen;
    Qt::WindowStates m_statesBefore;
};

} // namespace tavrin
