#include "services/shop_clock.h"

using namespace Qt::StringLiterals;

QTimeZone ShopClock::timeZone()
{
    return QTimeZone("Europe/Amsterdam");
}

std::optional<QDateTime> ShopClock::parseShopTime(const QString &text)
{
    if (text.size() != 16)
        return std::nullopt;
    const QDateTime local(QDate::fromString(text.left(10), u"yyyy-MM-dd"_s),
                          QTime::fromString(text.mid(11), u"HH:mm"_s), timeZone());
    if (text.at(10) != u'T' || !local.isValid())
        return std::nullopt;
    return local;
}

StartedShopClock::StartedShopClock(QDateTime start, std::function<qint64()> elapsedMs)
    : m_start(std::move(start))
    , m_elapsedMs(std::move(elapsedMs))
    , m_elapsedAtStart(m_elapsedMs())
{}

QDateTime StartedShopClock::now() const
{
    return m_start.addMSecs(m_elapsedMs() - m_elapsedAtStart);
}
