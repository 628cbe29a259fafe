#pragma once

#include <QDateTime>
#include <QObject>
#include <QPauseAnimation>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

/// Where the present instant comes from; injectable so that previews and tests see a chosen, repeatable time.
class ShopClock {
public:
    virtual ~ShopClock() = default;
    /// The present instant (any time spec; it is converted to the shop's zone).
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// The branches' time zone, whatever the device's zone is.
    [[nodiscard]] static QTimeZone timeZone();
    /// The instant of a shop-time text "YYYY-MM-DDTHH:MM" (the start option `--now`); nullopt when malformed.
    [[nodiscard]] static std::optional<QDateTime> parseShopTime(const QString &text);
};

/// The system's clock.
class SystemShopClock final : public ShopClock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

/// A clock that starts at a chosen instant and runs on by a source of elapsed milliseconds (the start option
/// `--now`; in tests the virtual animation clock).
class StartedShopClock final : public ShopClock {
public:
    StartedShopClock(QDateTime start, std::function<qint64()> elapsedMs);
    [[nodiscard]] QDateTime now() const override;

private:
    QDateTime m_start;
    std::function<qint64()> m_elapsedMs;
    qint64 m_elapsedAtStart = 0;
};

/// Calls `due` once a wait on the animation clock has passed (so that captures and tests move it with their virtual
/// clock), waiting at most `maxWaitMs` at a time, and at once whenever the app becomes active again: the animation
/// clock stands still while the system sleeps, and the system clock may be set without a word. The bound is how
/// late what the shop's clock shows catches up where the system says nothing.
class ShopClockTimer : public QObject {
    Q_OBJECT

public:
    explicit ShopClockTimer(std::function<void()> due, QObject *parent = nullptr);

    /// Waits from `now` until `next` (at least a millisecond, at most `maxWaitMs`), instead of any wait before.
    void waitUntil(const QDateTime &now, const QDateTime &next);
    /// The wait running, in milliseconds.
    [[nodiscard]] int waitMs() const { return m_pause.duration(); }

    static constexpr int maxWaitMs = 60000;

private:
    std::function<void()> m_due;
    QPauseAnimation m_pause;
};
