/*
 * Works out what hours a branch keeps on a date from three layers: the special days passed in, the
 * closed days computed for the year and the fixed weekday hours. dayOn applies them in that order
 * and the first layer that matches settles the day; hoursOn is the hours part of its answer.
 * specialDaysFrom reads the passed list alone, so closed days computed here do not appear in it.
 * The functions are static and keep no state between calls.
 */
#include "app/screens/app_screen4/components/opening_week.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<OpeningInterval> OpeningWeek::regularHours(Branch branch, int dayOfWeek)
{
    const OpeningInterval afternoon{QTime(13, 0), QTime(18, 0)};
    const OpeningInterval elswardDay{QTime(9, 0), QTime(18, 0)};
    const OpeningInterval moorvlietDay{QTime(9, 30), QTime(18, 0)};
    const OpeningInterval saturday{QTime(10, 0), QTime(17, 0)};
    if (branch == Branch::Elsward) {
        switch (dayOfWeek) {
        case Qt::Monday:
            return {afternoon};
        case Qt::Tuesday:
        case Qt::Wednesday:
        case Qt::Thursday:
        case Qt::Friday:
            return {elswardDay};
        case Qt::Saturday:
            return {saturday};
        // Also catches numbers outside 1 to 7, such as the 0 QDate::dayOfWeek() gives for an
        // invalid date: they read as a day without opening.
        default:
            return {};
        }
    }
    switch (dayOfWeek) {
    case Qt::Wednesday:
    case Qt::Thursday:
    case Qt::Friday:
        return {moorvlietDay};
    case Qt::Saturday:
        return {saturday};
    default:
        return {};
    }
}

QList<QDate> OpeningWeek::closedDays(int year)
{
    const QDate kingsDay(year, 4, 27);
    // closedDayKey pairs its keys with this list by position, so an entry added, removed or moved
    // here needs the same change there. Date order holds in every year: Easter Monday falls on 26
    // April at the latest, and King's Day moves to the 26th only when that is a Saturday, so the
    // two never meet. In 2025 the 27th is a Sunday and the entry becomes 26 April.
    return {
        QDate(year, 1, 1),
        easterSunday(year).addDays(1),
        kingsDay.dayOfWeek() == Qt::Sunday ? kingsDay.addDays(-1) : kingsDay,
        QDate(year, 12, 25),
        QDate(year, 12, 26),
    };
}

bool OpeningWeek::isClosedDay(QDate date)
{
    return closedDays(date.year()).contains(date);
}

QString OpeningWeek::closedDayKey(QDate date)
{
    // In the order of closedDays().
    static constexpr const char16_t *keys[] = {u"newYearsDay", u"easterMonday", u"kingsDay", u"christmasDay",
                                               u"boxingDay"};
    // The position picks the key: 26 December is at 4 and gives "boxingDay", while a date not in
    // the list gives -1 and must not reach the array.
    const qsizetype at = closedDays(date.year()).indexOf(date);
    return at < 0 ? QString() : QString::fromUtf16(keys[at]);
}

namespace {

OpeningDay fromDocument(const SpecialDay &special)
{
    // Marked as not regular even if the hours equal those of the week, so the day still counts as
    // one of its own.
    OpeningDay day{.date = special.date, .isRegular = false, .hours = {}, .nameKey = {}, .reason = special.reason};
    if (!special.isClosed)
        day.hours = {{special.opens, special.closes}};
    return day;
}

} // namespace

bool OpeningWeek::isFor(NoticeBranches branches, Branch branch)
{
    // Both leaves the switch and reaches the final return, which holds for either branch.
    switch (branches) {
    case NoticeBranches::Elsward:
        return branch == Branch::Elsward;
    case NoticeBranches::Moorvliet:
        return branch == Branch::Moorvliet;
    case NoticeBranches::Both:
        break;
    }
    return true;
}

OpeningDay OpeningWeek::dayOn(Branch branch, QDate date, const QList<SpecialDay> &specialDays)
{
    // The shop's own word for a day wins over the week and over the closed days.
    for (const SpecialDay &special : specialDays) {
        // The first matching entry wins if the list has several for one date and branch. It can
        // also open the branch on a closed day, and the result then carries the entry's reason
        // instead of the closed day's name key.
        if (special.date == date && isFor(special.branches, branch))
            return fromDocument(special);
    }
    if (isClosedDay(date))
        return {.date = date, .isRegular = false, .hours = {}, .nameKey = closedDayKey(date), .reason = {}};
    return {
        .date = date, .isRegular = true, .hours = regularHours(branch, date.dayOfWeek()), .nameKey = {}, .reason = {}};
}

QList<OpeningInterval> OpeningWeek::hoursOn(Branch branch, QDate date, const QList<SpecialDay> &specialDays)
{
    return dayOn(branch, date, specialDays).hours;
}

QList<OpeningDay> OpeningWeek::specialDaysFrom(Branch branch, QDate first, int count,
                                               const QList<SpecialDay> &specialDays)
{
    QList<OpeningDay> days;
    for (const SpecialDay &special : specialDays) {
        // The range leaves out its end: from 24 December with a count of 14, 6 January is the last
        // day included and 7 January is not.
        if (special.date >= first && special.date < first.addDays(count) && isFor(special.branches, branch))
            days.append(fromDocument(special));
    }
    std::sort(days.begin(), days.end(), [](const OpeningDay &a, const OpeningDay &b) { return a.date < b.date; });
    return days;
}

QDate OpeningWeek::easterSunday(int year)
{
    // The anonymous Gregorian computation (Meeus/Jones/Butcher).
    const int a = year % 19;
    // The divisions here and below must stay integer divisions, as the method relies on the
    // dropped remainders. For 2024: a = 10, b = 20, c = 24, h = 4, l = 5 and m = 0, so the sum is
    // 123, giving month 3 and day 31: 31 March.
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The 114 is 3 * 31 + 21, so a sum of h and l of zero lands on 22 March, the earliest possible
    // Easter, and each unit more is one day later.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}
