/*
 * Supplies the shop's time zone, parses times written in it, and runs a clock from a chosen start.
 * The timer only signals that time has passed: its owner reads the clock again and calls waitUntil
 * for the next wait.
 */
#include "services/shop_clock.h"

#include <QGuiApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

QTimeZone ShopClock::timeZone()
{
    return QTimeZone("Europe/Amsterdam");
}

std::optional<QDateTime> ShopClock::parseShopTime(const QString &text)
{
    // The exact length makes index 10 readable below and leaves five characters for the time.
    if (text.size() != 16)
        return std::nullopt;
    const QDateTime local(QDate::fromString(text.left(10), u"yyyy-MM-dd"_s),
                          QTime::fromString(text.mid(11), u"HH:mm"_s), timeZone());
    if (text.at(10) != u'T' || !local.isValid())
        return std::nullopt;
    return local;
}

// The elapsed source is called during construction, so it must not be empty.
StartedShopClock::StartedShopClock(QDateTime start, std::function<qint64()> elapsedMs)
    : m_start(std::move(start))
    , m_elapsedMs(std::move(elapsedMs))
    , m_elapsedAtStart(m_elapsedMs())
{}

QDateTime StartedShopClock::now() const
{
    return m_start.addMSecs(m_elapsedMs() - m_elapsedAtStart);
}

ShopClockTimer::ShopClockTimer(std::function<void()> due, QObject *parent)
    : QObject(parent)
    , m_due(std::move(due))
{
    connect(&m_pause, &QAbstractAnimation::finished, this, [this] { m_due(); });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                m_due();
        });
    }
}

void ShopClockTimer::waitUntil(const QDateTime &now, const QDateTime &next)
{
    m_pause.stop();
    // A next already past gives 1 ms; one five minutes ahead gives 60000, so due then runs early.
    m_pause.setDuration(int(std::clamp<qint64>(now.msecsTo(next), 1, maxWaitMs)));
    m_pause.start();
}
