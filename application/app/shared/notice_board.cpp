/*
 * Picks the notices for the shop's current date out of the document and gives each its heading and
 * text in a language. The held list is replaced in refresh() alone, which the constructor, the
 * document's change signal and the timer all call. A run also sets the timer for the next one, and
 * changed() is emitted only when the list differs.
 */
#include "app/shared/notice_board.h"

#include "app/screens/app_screen4/components/opening_hours_table.h"
#include "locale/translation_lookup.h"
#include "services/shop_notices.h"

using namespace Qt::StringLiterals;

NoticeBoard::NoticeBoard(const ShopNotices &notices, std::shared_ptr<const ShopClock> clock, QObject *parent)
    : QObject(parent)
    , m_notices(notices)
    , m_clock(std::move(clock))
    , m_timer([this] { refresh(); })
{
    connect(&m_notices, &ShopNotices::changed, this, &NoticeBoard::refresh);
    refresh();
}

QList<ShownNotice> NoticeBoard::shownOn(const NoticeDocument &document, QDate day)
{
    QList<ShownNotice> shown;
    for (const ShopNotice &notice : document.notices) {
        if (notice.isShownOn(day))
            shown.append({notice.text, notice.branches});
    }
    return shown;
}

QString NoticeBoard::heading(const ShownNotice &notice, const QString &localeName)
{
    const std::optional<LocaleId> locale = LocaleId::parse(localeName);
    const auto text = [&locale](const QString &key) { return appTranslations().text(locale, key); };
    switch (notice.branches) {
    case NoticeBranches::Elsward:
        return text(u"noticeHeadingFor"_s).arg(OpeningHoursTable::heading(OpeningHoursTable::Branch::Elsward));
    case NoticeBranches::Moorvliet:
        return text(u"noticeHeadingFor"_s).arg(OpeningHoursTable::heading(OpeningHoursTable::Branch::Moorvliet));
    // Leaves the switch for the general heading, which names no branch.
    case NoticeBranches::Both:
        break;
    }
    return text(u"noticeHeading"_s);
}

QString NoticeBoard::text(const ShownNotice &notice, const QString &localeName)
{
    const std::optional<LocaleId> locale = LocaleId::parse(localeName);
    return notice.text.in(locale ? locale->language : QString());
}

QVariantList NoticeBoard::shown() const
{
    QVariantList list;
    for (const ShownNotice &notice : m_shown)
        list.append(QVariant::fromValue(notice));
    return list;
}

void NoticeBoard::refresh()
{
    const QDateTime now = m_clock->now();
    // The date is taken in the shop's zone, not the device's: at 23:30 UTC a zone one hour ahead
    // already has the next day's notices.
    const QDateTime local = now.toTimeZone(ShopClock::timeZone());
    QList<ShownNotice> shown = shownOn(m_notices.document(), local.date());
    // The next look is at the shop's midnight, when a notice may begin or end.
    m_timer.waitUntil(now, QDateTime(local.date().addDays(1), QTime(0, 0), ShopClock::timeZone()));
    // Comes after the timer is armed, so a day with the same notices still gets its next check.
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    emit changed();
}
