#pragma once

#include <QDateTime>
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
