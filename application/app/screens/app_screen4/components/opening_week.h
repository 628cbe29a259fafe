#pragma once

#include "app/screens/app_screen4/components/opening_hours_table.h"
#include "services/notice_document.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QTime>

/// One stretch of a day in which a branch is open: from `opens` up to, not including, `closes` (shop time).
struct OpeningInterval {
    QTime opens;
    QTime closes;

    friend bool operator==(const OpeningInterval &, const OpeningInterval &) = default;
};

/// What a branch keeps on one date: its week's hours, or those of a day that differs from the week (a closed day of
/// the shop, named by a translation key, or a special day of the shop's document, with its reason).
struct OpeningDay {
    Q_GADGET
    Q_PROPERTY(QDate date MEMBER date CONSTANT)
    Q_PROPERTY(bool isRegular MEMBER isRegular CONSTANT)
    Q_PROPERTY(bool isClosed READ isClosed CONSTANT)

public:
    QDate date;
    /// The day follows the branch's week: the week's row says it.
    bool isRegular = true;
    /// In time order; empty on a day the branch stays shut.
    QList<OpeningInterval> hours;
    /// The translation key of the closed day's name ("christmasDay"); empty where the day has none.
    QString nameKey;
    /// Why the shop's document gives the day hours of its own; empty where it says nothing.
    NoticeText reason;

    [[nodiscard]] bool isClosed() const { return hours.isEmpty(); }

    friend bool operator==(const OpeningDay &, const OpeningDay &) = default;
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
    /// The translation key of a closed day's name ("newYearsDay", "easterMonday", "kingsDay", "christmasDay",
    /// "boxingDay"); empty for any other date.
    [[nodiscard]] static QString closedDayKey(QDate date);
    /// What the branch keeps on a date: the special day of the shop's document where it gives one for the branch,
    /// else its weekday's hours, or none on a closed day.
    [[nodiscard]] static OpeningDay dayOn(Branch branch, QDate date, const QList<SpecialDay> &specialDays = {});
    /// The branch's intervals on a date (those of `dayOn`).
    [[nodiscard]] static QList<OpeningInterval> hoursOn(Branch branch, QDate date,
                                                        const QList<SpecialDay> &specialDays = {});
    /// The special days the document gives for the branch on the `count` days from `first` on, in date order.
    [[nodiscard]] static QList<OpeningDay> specialDaysFrom(Branch branch, QDate first, int count,
                                                           const QList<SpecialDay> &specialDays);
    /// Whether an entry of the document for `branches` is for `branch`.
    [[nodiscard]] static bool isFor(NoticeBranches branches, Branch branch);
    /// Easter Sunday of a year of the Gregorian calendar.
    [[nodiscard]] static QDate easterSunday(int year);
};
