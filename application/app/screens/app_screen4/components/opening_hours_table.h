#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>

/// One day of a branch's week: the translation keys of the day's name and of its hours.
struct OpeningHoursDay {
    Q_GADGET
    Q_PROPERTY(QString dayKey MEMBER dayKey CONSTANT)
    Q_PROPERTY(QString hoursKey MEMBER hoursKey CONSTANT)

public:
    QString dayKey;
    QString hoursKey;

    friend bool operator==(const OpeningHoursDay &, const OpeningHoursDay &) = default;
};

/// The fixed weekly opening hours of the two branches, Monday first. The hours themselves are texts of the
/// translation table, so changing them means changing the table.
class OpeningHoursTable : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator CONSTANT)

public:
    using QObject::QObject;

    enum class Branch { Elsward, Moorvliet };
    Q_ENUM(Branch)

    /// The branch's town, the same in every language.
    [[nodiscard]] Q_INVOKABLE static QString heading(Branch branch);
    [[nodiscard]] static QList<OpeningHoursDay> week(Branch branch);
    /// The week as a list QML can repeat over (of `openingHoursDay`).
    [[nodiscard]] Q_INVOKABLE static QVariantList weekList(Branch branch);
    /// Between a day's name and its hours, in every language.
    [[nodiscard]] static QString separator() { return QStringLiteral(" : "); }
    /// The branches stand side by side in two equal columns where both fit (`branchWidth` each) with at least
    /// `gap` between the first branch's widest row and the second branch, and one above the other where they do
    /// not.
    [[nodiscard]] Q_INVOKABLE static int columnCount(double width, double branchWidth, double gap)
    {
        return width / 2 >= branchWidth + gap ? 2 : 1;
    }
    /// The day names' translation keys, Monday first.
    [[nodiscard]] Q_INVOKABLE static QStringList dayKeys();
    /// The width of the day-name box: `minimum`, or the widest of `dayNames` in `font` where that is wider, so
    /// that no name runs into the separator.
    [[nodiscard]] Q_INVOKABLE static double dayBoxWidth(double minimum, const QFont &font, const QStringList &dayNames);
    /// The natural width of the wider branch column in the language of the table whose rows are widest: the day
    /// box (`dayBoxWidth` over that language's names), the separator and the hours, with `rowPadding` on either
    /// side. Deciding by the widest language stacks the branches at the same window widths in every language.
    [[nodiscard]] Q_INVOKABLE static double widestBranchWidth(double minimumDayBox, const QFont &dayFont,
                                                              const QFont &separatorFont, const QFont &hoursFont,
                                                              double rowPadding);
    /// What a screen reader reads for a day row, as a sentence rather than the drawn separator: "Monday: 1:00 pm
    /// to 6:00 pm", then `todayWord` when it is today's row (empty otherwise).
    [[nodiscard]] Q_INVOKABLE static QString rowName(const QString &dayName, const QString &hours,
                                                     const QString &todayWord);
};
