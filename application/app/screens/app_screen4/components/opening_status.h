#pragma once

#include "app/screens/app_screen4/components/opening_hours_table.h"
#include "app/screens/app_screen4/components/opening_week.h"
#include "services/shop_clock.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class CurrentTheme;
class ShopNotices;

/// Whether a branch is open at an instant and when it next opens, as the status line under its heading says it.
struct OpeningState {
    Q_GADGET
    Q_PROPERTY(bool isOpen READ isOpen CONSTANT)
    Q_PROPERTY(QString textKey READ textKey CONSTANT)
    Q_PROPERTY(QString dayKey READ dayKey CONSTANT)

public:
    enum class Kind {
        OpenUntil,                ///< open now, until `time`
        OpensToday,               ///< closed now, opens later today at `time`
        OpensTomorrow,            ///< closed now, opens tomorrow at `time`
        OpensOn,                  ///< closed now, opens on weekday `day` at `time`
        ClosedTodayOpensTomorrow, ///< a closed day on which the branch would open; opens tomorrow
        ClosedTodayOpensOn,       ///< a closed day on which the branch would open; opens on weekday `day`
        NoOpening,                ///< no opening in the coming weeks
    };

    Kind kind = Kind::NoOpening;
    QTime time;
    int day = 0; ///< Qt::Monday to Qt::Sunday where the line names a weekday

    [[nodiscard]] bool isOpen() const { return kind == Kind::OpenUntil; }
    /// The translation key of the line's pattern: %1 the weekday (where it names one), then the time.
    [[nodiscard]] QString textKey() const;
    /// The translation key of the weekday as it stands inside a sentence; empty when the line names none.
    [[nodiscard]] QString dayKey() const;

    friend bool operator==(const OpeningState &, const OpeningState &) = default;
};

/// The opening status of both branches for the present instant, kept true while the app runs: one timer, on the
/// animation clock, to the next change (an opening, a closing or midnight), re-armed when the app becomes active
/// again and whenever the shop's document changes. The document's special days take the place of the week's hours.
class OpeningStatus : public QObject {
    Q_OBJECT
    /// One `openingState` per branch, indexed by `OpeningHoursTable.Branch`.
    Q_PROPERTY(QVariantList states READ states NOTIFY changed)
    /// Today's weekday in the shop's zone, Qt::Monday (1) to Qt::Sunday (7).
    Q_PROPERTY(int today READ today NOTIFY changed)
    /// What each branch keeps today (an `openingDay` per branch, indexed by `OpeningHoursTable.Branch`): the week's
    /// hours, or a day of its own that today's row says instead.
    Q_PROPERTY(QVariantList todays READ todays NOTIFY changed)
    /// The special days of the shop's document from today on, for `specialDaysAhead` days: a list of `openingDay`
    /// per branch, indexed by `OpeningHoursTable.Branch`.
    Q_PROPERTY(QVariantList specialDays READ specialDays NOTIFY changed)
    Q_PROPERTY(QColor openColor READ openColor NOTIFY openColorChanged)

public:
    using Branch = OpeningHoursTable::Branch;

    /// The status by `clock` with the special days of `notices`, its colours for the look `theme` is in.
    OpeningStatus(std::shared_ptr<const ShopClock> clock, const CurrentTheme &theme, const ShopNotices &notices,
                  QObject *parent = nullptr);

    /// The branch's state at an instant.
    [[nodiscard]] static OpeningState stateAt(Branch branch, const QDateTime &instant,
                                              const QList<SpecialDay> &specialDays = {});
    /// The first instant after `instant` at which either branch's state or the weekday can change: an opening,
    /// a closing or the shop's midnight.
    [[nodiscard]] static QDateTime nextChangeAfter(const QDateTime &instant, const QList<SpecialDay> &specialDays = {});
    /// The line of a state: `pattern` (the text of its `textKey`) filled with the weekday name and the time,
    /// written in `timeFormat` (QTime's form).
    [[nodiscard]] Q_INVOKABLE static QString line(const OpeningState &state, const QString &pattern,
                                                  const QString &dayName, const QString &timeFormat);
    /// The line of a state with the texts of a translation lookup (`text` answers a key).
    [[nodiscard]] static QString line(const OpeningState &state, const std::function<QString(const QString &)> &text);
    /// A time as the status line and the rows write it, in `format` (QTime's form), kept whole: no line breaks
    /// before its "am" or "pm".
    [[nodiscard]] static QString timeText(QTime time, const QString &format);
    /// What a day's row says in the language `localeName` ("en_GB", the text of the key "localeName"): the hours,
    /// "09:00 am to 3:00 pm", or the closed text, then " · " and the day's name or the document's reason where it
    /// has one ("CLOSED · Christmas Day").
    [[nodiscard]] Q_INVOKABLE static QString dayText(const OpeningDay &day, const QString &localeName);
    /// The same with the texts of a translation lookup (`text` answers a key).
    [[nodiscard]] static QString dayText(const OpeningDay &day, const std::function<QString(const QString &)> &text);
    /// A special day as the hours block lists it: "Thu 24 Dec: 09:00 am to 3:00 pm · Christmas Eve".
    [[nodiscard]] Q_INVOKABLE static QString datedDayText(const OpeningDay &day, const QString &localeName);
    [[nodiscard]] static QString datedDayText(const OpeningDay &day,
                                              const std::function<QString(const QString &)> &text);
    /// The colour of an open branch's line on a card over `page`: the palette's WhatsApp green, or the nearest
    /// shade of it that stands out from the card by a contrast ratio of at least 4.5.
    [[nodiscard]] static QColor openColorOn(const QColor &page);
    [[nodiscard]] static double contrastRatio(const QColor &a, const QColor &b);
    /// The card as it shows over `page`.
    [[nodiscard]] static QColor cardOver(const QColor &page);
    /// The longest wait before the status is computed again: the bound on how late a resume from sleep or a
    /// change of the system clock shows where the system sends no word of it.
    static constexpr int maxWaitMs = ShopClockTimer::maxWaitMs;
    /// How many days from today on the hours block lists the special days of.
    static constexpr int specialDaysAhead = 14;

    [[nodiscard]] QVariantList states() const;
    [[nodiscard]] OpeningState state(Branch branch) const { return m_states[int(branch)]; }
    [[nodiscard]] int today() const { return m_today; }
    [[nodiscard]] QVariantList todays() const;
    [[nodiscard]] OpeningDay todayOf(Branch branch) const { return m_todays[int(branch)]; }
    [[nodiscard]] QVariantList specialDays() const;
    [[nodiscard]] QList<OpeningDay> specialDaysOf(Branch branch) const { return m_specialDays[int(branch)]; }
    [[nodiscard]] QColor openColor() const;
    /// The time the timer waits before it next computes the status.
    [[nodiscard]] int nextCheckMs() const { return m_timer.waitMs(); }

    /// Computes the status for the present instant and re-arms the timer.
    Q_INVOKABLE void refresh();

signals:
    void changed();
    void openColorChanged();

private:
    std::shared_ptr<const ShopClock> m_clock;
    const CurrentTheme &m_theme;
    const ShopNotices &m_notices;
    OpeningState m_states[2];
    OpeningDay m_todays[2];
    QList<OpeningDay> m_specialDays[2];
    int m_today = 0;
    ShopClockTimer m_timer;
};
