/*
 * Holds the two branches' weeks as pairs of translation keys and measures how wide their rows can
 * become. week is the source of the rest: weekList wraps it for QML, dayKeys takes the day names
 * from it, and widestBranchWidth measures its rows in each language of the translation table.
 * Nothing is stored between calls.
 */
#include "app/screens/app_screen4/components/opening_hours_table.h"

#include "locale/translations.h"

#include <QFontMetricsF>
#include <cmath>

using namespace Qt::StringLiterals;

QString OpeningHoursTable::heading(Branch branch)
{
    // A value other than Elsward counts as Moorvliet, here and in week, so a third branch would
    // need its own case in both.
    return branch == Branch::Elsward ? u"Elsward"_s : u"Moorvliet"_s;
}

QList<OpeningHoursDay> OpeningHoursTable::week(Branch branch)
{
    if (branch == Branch::Elsward) {
        return {{u"monday"_s, u"shortday"_s},  {u"tuesday"_s, u"longday"_s}, {u"wednesday"_s, u"longday"_s},
                {u"thursday"_s, u"longday"_s}, {u"friday"_s, u"longday"_s},  {u"saturday"_s, u"weekendday"_s},
                {u"sunday"_s, u"closed"_s}};
    }
    return {{u"monday"_s, u"closed"_s},
            {u"tuesday"_s, u"closed"_s},
            {u"wednesday"_s, u"moorvlietLongday"_s},
            {u"thursday"_s, u"moorvlietLongday"_s},
            {u"friday"_s, u"moorvlietLongday"_s},
            {u"saturday"_s, u"moorvlietWeekendday"_s},
            {u"sunday"_s, u"closed"_s}};
}

QVariantList OpeningHoursTable::weekList(Branch branch)
{
    QVariantList list;
    for (const OpeningHoursDay &day : week(branch))
        list.append(QVariant::fromValue(day));
    return list;
}

QStringList OpeningHoursTable::dayKeys()
{
    QStringList keys;
    // Either branch would do, as both weeks list the same seven days in the same order.
    for (const OpeningHoursDay &day : week(Branch::Elsward))
        keys.append(day.dayKey);
    return keys;
}

double OpeningHoursTable::dayBoxWidth(double minimum, const QFont &font, const QStringList &dayNames)
{
    const QFontMetricsF metrics(font);
    double widest = minimum;
    // Rounded up so that a fractional text width still fits: 61.2 becomes 62.
    for (const QString &name : dayNames)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(name)));
    return widest;
}

double OpeningHoursTable::widestBranchWidth(double minimumDayBox, const QFont &dayFont, const QFont &separatorFont,
                                            const QFont &hoursFont, double rowPadding)
{
    const QFontMetricsF separatorMetrics(separatorFont);
    const QFontMetricsF hoursMetrics(hoursFont);
    const double separatorWidth = std::ceil(separatorMetrics.horizontalAdvance(separator()));
    double widest = 0;
    for (const LocaleTexts &language : Languages::keys()) {
        // The day box is measured per language, because one language's longest day name never
        // stands beside another language's hours.
        QStringList names;
        for (const QString &key : dayKeys())
            names.append(language.texts.value(key));
        const double box = dayBoxWidth(minimumDayBox, dayFont, names);
        for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
            for (const OpeningHoursDay &day : week(branch)) {
                const double hours = std::ceil(hoursMetrics.horizontalAdvance(language.texts.value(day.hoursKey)));
                // With a box of 80, a separator of 10, hours of 120 and a padding of 8, the row
                // needs 80 + 10 + 120 + 16 = 226.
                widest = std::max(widest, box + separatorWidth + hours + 2 * rowPadding);
            }
        }
    }
    return widest;
}

QString OpeningHoursTable::rowName(const QString &dayName, const QString &hours, const QString &todayWord)
{
    const QString row = dayName + u": "_s + hours;
    // "Monday", "closed" and "today" give "Monday: closed, today"; an empty todayWord drops the
    // comma as well.
    return todayWord.isEmpty() ? row : row + u", "_s + todayWord;
}
