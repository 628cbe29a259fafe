#pragma once

#include "app/screens/app_screen4/components/opening_hours_table.h"

#include <QDate>
#include <QList>
#include <QTime>

/// One stretch of a day in which a branch is open: from `opens` up to, not including, `closes` (shop time).
struct OpeningInterval {
    QTime opens;
    QTime closes;

    friend bool operator==(const OpeningInterval &, const OpeningInterval &) = default;
};

/// The shop's opening hours as data: each branch's regular week and the days on which the whole shop stays shut.
/// This is the one place to change when the hours change; the rows of the opening-hours block show them as texts
/// of the translation table, and a test keeps the two in agreement.
class OpeningWeek {
public:
    using Branch = OpeningHoursTable::Branch;

    /// The branch's opening intervals on a weekday (Qt::Monday to Qt::Sunday), in time order; empty when the
    /// branch does not open that weekday.
    [[nodiscard]] static QList<OpeningInterval> regularHours(Branch branch, int dayOfWeek);
    /// The days of `year` on which both branches stay shut all day, in date order: New Year's Day, Easter Monday,
    /// King's Day (27 April, or the 26th when the 27th is a Sunday), Christmas Day and Boxing Day.
    [[nodiscard]] static QList<QDate> closedDays(int year);
    [[nodiscard]] static bool isClosedDay(QDate date);
    /// The branch's intervals on a date: its weekday's, or none on a closed day.
    [[nodiscard]] static QList<OpeningInterval> hoursOn(Branch branch, QDate date);
    /// Easter Sunday of a year of the Gregorian calendar.
    [[nodiscard]] static QDate easterSunday(int year);
};
