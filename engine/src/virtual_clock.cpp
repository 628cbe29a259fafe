#include "tavrin/virtual_clock.h"

#include <QCoreApplication>

namespace tavrin {

VirtualClock::VirtualClock(QObject *parent)
    : QAnimationDriver(parent)
{
    install();
    m_keepTicking.setStartValue(0.0);
    m_keepTicking.setEndValue(1.0);
    m_keepTicking.setDuration(1000);
    m_keepTicking.setLoopCount(-1);
    m_keepTicking.start();
}

VirtualClock::~VirtualClock()
{
    m_keepTicking.stop();
    uninstall();
}

void VirtualClock::advanceBy(qint64 ms, qint64 stepMs)
{
    advanceTo(m_elapsed + ms, stepMs);
}

void VirtualClock::advanceTo(qint64 ms, qint64 stepMs)
{
    stepMs = qMax<qint64>(1, stepMs);
    // Let work queued before the first tick (component completion, first layouts) run at time zero.
    QCoreApplication::processEvents();
    while (m_elapsed < ms) {
        m_elapsed = qMin(ms, m_elapsed + stepMs);
        advance();
        QCoreApplication::processEvents();
    }
}

} // namespace tavrin
