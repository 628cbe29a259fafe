#pragma once

#include "tavrin_engine.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace tavrin {

/// An animation clock that moves only when told to. Qt Quick animations and QML timers follow it, so tests
/// and captures see exact, repeatable times.
class TAVRIN_API VirtualClock : public QAnimationDriver {
    Q_OBJECT

public:
    explicit VirtualClock(QObject *parent = nullptr);
    ~VirtualClock() override;

    /// Moves the clock forward by `ms` milliseconds in steps of at most `stepMs`, ticking every animation at
    /// each step and processing the events that became due.
    void advanceBy(qint64 ms, qint64 stepMs = 16);
    /// Moves the clock to an absolute time (no-op when it is already past it).
    void advanceTo(qint64 ms, qint64 stepMs = 16);

    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
    // While only timers and pauses run, Qt waits for them on a real-time timer instead of the animation clock;
    // one endless animation keeps every pause on this clock.
    QVariantAnimation m_keepTicking;
};

} // namespace tavrin
