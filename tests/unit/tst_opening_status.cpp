/*
 * Checks that the opening hours of two shop branches, the status computed from them and the texts
 * shown for them agree, in English and in Dutch. In the table-driven tests an instant, given in
 * shop time or UTC, goes through stateAt() or nextChangeAfter(), and lineIn() turns a state into
 * the words compared with the row. specialDays() supplies a document whose entries override the
 * week on their dates; calls made without it see the regular week and the yearly closed days. Two
 * tests build a live OpeningStatus on a clock they control and count its changed signals. The
 * remaining tests cover the parsing of shop times, the device's zone, the colour of the open state
 * and the width of the day column.
 */
#include "app/screens/app_screen4/components/opening_status.h"
#include "app/screens/app_screen4/components/opening_week.h"
#include "app_session.h"
#include "locale/translation_lookup.h"
#include "locale/translations.h"
#include "services/shop_notices.h"
#include "theme/current_theme.h"
#include "theme/custom_colors.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <ctime>

using namespace Qt::StringLiterals;
using Branch = OpeningHoursTable::Branch;

namespace {

// A shop time ("2026-12-16T10:00") as an instant.
QDateTime shopTime(const QString &text)
{
    // A text that does not parse becomes an invalid QDateTime, which lines() checks for before it
    // computes a state from it.
    const auto instant = ShopClock::parseShopTime(text);
    return instant ? *instant : QDateTime();
}

// The texts passed in end in Z, so Qt::ISODate reads them as UTC and the device's zone plays no
// part.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

/// A text as the app writes its times: a no-break space before "am" and "pm", so that no line ends between them.
QString keptWhole(QString text)
{
    // Only a space between a digit and a whole "am" or "pm" is replaced: "until 6:00 pm" keeps its
    // first space and gets a no-break space before "pm". Texts with 24-hour times pass through
    // unchanged.
    static const QRegularExpression beforeHalf(uR"((\d) ([ap]m)\b)"_s);
    return text.replace(beforeHalf, u"\\1\u00A0\\2"_s);
}

// An OpeningState carries no language, so one state can be asked for its line in several locales;
// the callback resolves each translation key in the locale given here.
QString lineIn(const QString &locale, const OpeningState &state)
{
    const TranslationLookup lookup(Languages::keys(), LocaleId::parse(u"en_GB"_s));
    return OpeningStatus::line(state, [&](const QString &key) { return lookup.text(LocaleId::parse(locale), key); });
}

// Reads an hours text of the table ("09:30 am to 6:00 pm", "13:00 tot 18:00") back as an interval; nullopt for a
// text that names no interval (the closed text).
std::optional<OpeningInterval> parseHours(const QString &text)
{
    // Groups 1 to 3 are hour, minute and half of the opening time, 4 to 6 those of the closing
    // time. The optional parts around "am" and "pm" do not capture, since an extra group would
    // shift the indexes that time() relies on.
    static const QRegularExpression pattern(
        uR"(^(\d{1,2}):(\d{2})(?: ([ap]m))? (?:to|tot) (\d{1,2}):(\d{2})(?: ([ap]m))?$)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Takes the index of an hour group and finds the minute one further and the half two further.
    const auto time = [&match](int at) {
        int hour = match.captured(at).toInt();
        const QString half = match.captured(at + 2);
        // 6 pm becomes 18, while 12 pm stays 12 because noon needs no shift. A Dutch text has no
        // half, so captured() gives an empty string and 13 stays 13.
        if (half == u"pm"_s && hour < 12)
            hour += 12;
        // 12 am is midnight, hour 0.
        if (half == u"am"_s && hour == 12)
            hour = 0;
        return QTime(hour, match.captured(at + 1).toInt());
    };
    return OpeningInterval{time(1), time(4)};
}

/// The shop's document of these tests: Elsward closes early on Wednesday 16 December, Moorvliet stays shut on
/// Thursday 17 December, both open on Sunday 20 December and Elsward opens on Christmas Day. Not in date order.
QList<SpecialDay> specialDays()
{
    // Each entry gives the date, the branches, whether they are closed, the opening and closing
    // time, and the reason in Dutch and then in English. The 20th stands before the 16th so that
    // specialDaysOfTwoWeeks() can prove the sorting, and the stock-taking entry has no Dutch
    // reason so that specialDayTexts() can prove the fallback to English.
    return {
        {QDate(2026, 12, 20),
         NoticeBranches::Both,
         false,
         QTime(11, 0),
         QTime(16, 0),
         {u"Koopzondag"_s, u"Shopping Sunday"_s}},
        {QDate(2026, 12, 16), NoticeBranches::Elsward, false, QTime(9, 0), QTime(15, 0), {{}, u"Stock-taking"_s}},
        {QDate(2026, 12, 17), NoticeBranches::Moorvliet, true, {}, {}, {}},
        {QDate(2026, 12, 25), NoticeBranches::Elsward, false, QTime(10, 0), QTime(14, 0), {}},
    };
}

} // namespace

// The shop's week as data, the opening status computed from it and its lines in both languages.
class TestOpeningStatus : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test of its own: it
    // fills the table for the slot with the same name before the ending, which then runs once for
    // each row.
    void closedDays_data();
    void closedDays();
    void shownHoursAgreeWithTheData();
    void lines_data();
    void lines();
    void timesStayWhole();
    void specialDayLines_data();
    void specialDayLines();
    void specialDayTexts();
    void specialDaysOfTwoWeeks();
    void statusFollowsTheDocument();
    void closedDayTexts_data();
    void closedDayTexts();
    void daysWriteTheirHoursAsTheWeekDoes();
    void nextChange_data();
    void nextChange();
    void deviceZoneDoesNotMatter();
    void shopTimeText_data();
    void shopTimeText();
    void openColourStandsOut_data();
    void openColourStandsOut();
    void timerRunsToTheNextChange();
    void dayBoxGrowsToTheWidestName();
};

void TestOpeningStatus::closedDays_data()
{
    // Each row must stream its values in the order of the columns and with their exact types, and
    // QFETCH finds them again by column name.
    QTest::addColumn<int>("year");
    QTest::addColumn<QList<QDate>>("days");
    // King's Day moves to the 26th when the 27th is a Sunday (2025); Easter from the Gregorian computation.
    QTest::newRow("2025") << 2025
                          << QList<QDate>{QDate(2025, 1, 1), QDate(2025, 4, 21), QDate(2025, 4, 26),
                                          QDate(2025, 12, 25), QDate(2025, 12, 26)};
    QTest::newRow("2026") << 2026
                          << QList<QDate>{QDate(2026, 1, 1), QDate(2026, 4, 6), QDate(2026, 4, 27), QDate(2026, 12, 25),
                                          QDate(2026, 12, 26)};
    // Easter Sunday is 25 April in 2038, the latest date the Gregorian calendar allows, so Easter
    // Monday falls on the 26th, right before King's Day on the 27th. Both must appear, in that
    // order.
    QTest::newRow("2038, Easter in late April")
        << 2038
        << QList<QDate>{QDate(2038, 1, 1), QDate(2038, 4, 26), QDate(2038, 4, 27), QDate(2038, 12, 25),
                        QDate(2038, 12, 26)};
}

void TestOpeningStatus::closedDays()
{
    QFETCH(int, year);
    QFETCH(QList<QDate>, days);
    // Lists compare element by element, so this also fixes the date order and rules out an extra
    // or a doubled day.
    QCOMPARE(OpeningWeek::closedDays(year), days);
    for (const QDate &day : days)
        QVERIFY(OpeningWeek::hoursOn(Branch::Elsward, day).isEmpty());
}

// The hours exist twice, as translated texts for the table and as intervals for the computation.
// This test reads each text back and compares it with the interval, so a change to one of them
// alone fails here.
void TestOpeningStatus::shownHoursAgreeWithTheData()
{
    for (const LocaleTexts &language : Languages::keys()) {
        for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
            const QList<OpeningHoursDay> rows = OpeningHoursTable::week(branch);
            // A failing QCOMPARE leaves the function, so rows.at(day - 1) below cannot run past
            // the end.
            QCOMPARE(rows.size(), 7);
            // Qt::Monday is 1 and Qt::Sunday is 7, hence the day - 1 for the row.
            for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
                const QString shown = language.texts.value(rows.at(day - 1).hoursKey);
                const QList<OpeningInterval> data = OpeningWeek::regularHours(branch, day);
                // The failure message: language, branch, day number and shown text, without which
                // a failure inside three loops could not be placed.
                const QString where = language.localeName + u' ' + OpeningHoursTable::heading(branch) + u' ' +
                                      QString::number(day) + u' ' + shown;
                // The closed text names no interval, so parseHours() would give nullopt; the data
                // must instead have no interval for that day.
                if (rows.at(day - 1).hoursKey == u"closed"_s) {
                    QVERIFY2(data.isEmpty(), qPrintable(where));
                    continue;
                }
                const auto parsed = parseHours(shown);
                QVERIFY2(parsed.has_value(), qPrintable(where));
                // The comparison is with a list of exactly one interval, so a day split into two
                // would fail here even if one of its halves matched the text.
                QVERIFY2(data == QList<OpeningInterval>{*parsed}, qPrintable(where));
            }
        }
    }
}

void TestOpeningStatus::lines_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<Branch>("branch");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("dutch");

    // The English texts are written with ordinary spaces; lines() puts in the no-break ones
    // through keptWhole(). The Dutch texts are compared as they stand.
    const auto row = [](const char *name, const QDateTime &instant, Branch branch, const QString &english,
                        const QString &dutch) { QTest::newRow(name) << instant << branch << english << dutch; };
    const auto E = Branch::Elsward;
    const auto M = Branch::Moorvliet;
    row("Wednesday open E", shopTime(u"2026-12-16T10:00"_s), E, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
    row("Wednesday open M", shopTime(u"2026-12-16T10:00"_s), M, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
    row("Monday morning E", shopTime(u"2026-12-14T10:00"_s), E, u"Closed · opens today at 1:00 pm"_s,
        u"Gesloten · opent vandaag om 13:00"_s);
    // Moorvliet is also shut on Tuesday, so its next opening is two days off. A day beyond
    // tomorrow is called by its weekday.
    row("Monday morning M", shopTime(u"2026-12-14T10:00"_s), M, u"Closed · opens Wednesday at 9:30 am"_s,
        u"Gesloten · opent woensdag om 09:30"_s);
    // The minute of opening and of closing.
    row("minute before opening", shopTime(u"2026-12-14T12:59"_s), E, u"Closed · opens today at 1:00 pm"_s,
        u"Gesloten · opent vandaag om 13:00"_s);
    // The opening minute counts as open and the closing minute does not: 13:00 is open, 17:59 is
    // still open and 18:00 is closed.
    row("minute of opening", shopTime(u"2026-12-14T13:00"_s), E, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
    row("last open minute", shopTime(u"2026-12-15T17:59"_s), E, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
    row("minute of closing", shopTime(u"2026-12-15T18:00"_s), E, u"Closed · opens tomorrow at 9:00 am"_s,
        u"Gesloten · opent morgen om 09:00"_s);
    row("Moorvliet half past nine", shopTime(u"2026-12-17T09:29"_s), M, u"Closed · opens today at 9:30 am"_s,
        u"Gesloten · opent vandaag om 09:30"_s);
    // Midnight turns tomorrow into today.
    row("before midnight", shopTime(u"2026-12-15T23:59"_s), E, u"Closed · opens tomorrow at 9:00 am"_s,
        u"Gesloten · opent morgen om 09:00"_s);
    row("midnight", shopTime(u"2026-12-16T00:00"_s), E, u"Closed · opens today at 9:00 am"_s,
        u"Gesloten · opent vandaag om 09:00"_s);
    // The last day of the week into the first.
    row("Saturday evening E", shopTime(u"2026-12-19T17:00"_s), E, u"Closed · opens Monday at 1:00 pm"_s,
        u"Gesloten · opent maandag om 13:00"_s);
    row("Sunday E", shopTime(u"2026-12-20T12:00"_s), E, u"Closed · opens tomorrow at 1:00 pm"_s,
        u"Gesloten · opent morgen om 13:00"_s);
    // Without the document 20 December is a regular Sunday, shut at both branches.
    // specialDayLines() asks about this same instant with the document and finds Moorvliet open.
    row("Sunday M", shopTime(u"2026-12-20T12:00"_s), M, u"Closed · opens Wednesday at 9:30 am"_s,
        u"Gesloten · opent woensdag om 09:30"_s);
    // Closed days: said where the branch would otherwise open, silent where it is shut anyway.
    row("evening before Christmas", shopTime(u"2026-12-24T18:30"_s), E, u"Closed · opens Monday at 1:00 pm"_s,
        u"Gesloten · opent maandag om 13:00"_s);
    // 25 December 2026 is a Friday. Boxing Day takes the Saturday and Sunday is shut, so Elsward
    // opens on Monday the 28th; Moorvliet, shut on Monday and Tuesday, on Wednesday the 30th.
    row("Christmas E", shopTime(u"2026-12-25T10:00"_s), E, u"Closed today · opens Monday at 1:00 pm"_s,
        u"Vandaag gesloten · opent maandag om 13:00"_s);
    row("Christmas M", shopTime(u"2026-12-25T10:00"_s), M, u"Closed today · opens Wednesday at 9:30 am"_s,
        u"Vandaag gesloten · opent woensdag om 09:30"_s);
    row("New Year's Day", shopTime(u"2027-01-01T10:00"_s), E, u"Closed today · opens tomorrow at 10:00 am"_s,
        u"Vandaag gesloten · opent morgen om 10:00"_s);
    // The search has to step over two closed days in a row, Thursday the 25th and Friday the 26th,
    // to reach Saturday the 27th. The words are "Closed today" although 08:00 is before any
    // opening hour.
    row("Christmas on a Thursday", shopTime(u"2025-12-25T08:00"_s), M, u"Closed today · opens Saturday at 10:00 am"_s,
        u"Vandaag gesloten · opent zaterdag om 10:00"_s);
    row("King's Day on a Friday", shopTime(u"2029-04-27T08:00"_s), M, u"Closed today · opens tomorrow at 10:00 am"_s,
        u"Vandaag gesloten · opent morgen om 10:00"_s);
    row("Easter Monday E", shopTime(u"2026-04-06T12:00"_s), E, u"Closed today · opens tomorrow at 9:00 am"_s,
        u"Vandaag gesloten · opent morgen om 09:00"_s);
    row("Easter Monday M, shut anyway", shopTime(u"2026-04-06T12:00"_s), M, u"Closed · opens Wednesday at 9:30 am"_s,
        u"Gesloten · opent woensdag om 09:30"_s);
    // In 2025 the 27th is a Sunday, so King's Day takes Saturday the 26th; Sunday is shut, which
    // leaves Monday the 28th.
    row("King's Day on the 26th", shopTime(u"2025-04-26T11:00"_s), E, u"Closed today · opens Monday at 1:00 pm"_s,
        u"Vandaag gesloten · opent maandag om 13:00"_s);
    // The days on which summer time starts and ends: the opening hour is the shop's, not UTC's.
    row("summer time starts", utc(u"2026-03-29T12:00:00Z"_s), E, u"Closed · opens tomorrow at 1:00 pm"_s,
        u"Gesloten · opent morgen om 13:00"_s);
    // The shop is two hours ahead of UTC from this weekend on, so 10:59 UTC is 12:59 at the shop.
    // With the winter offset of one hour it would be 11:59, and the next row would still be
    // closed.
    row("first summer Monday, 12:59", utc(u"2026-03-30T10:59:00Z"_s), E, u"Closed · opens today at 1:00 pm"_s,
        u"Gesloten · opent vandaag om 13:00"_s);
    row("first summer Monday, 13:00", utc(u"2026-03-30T11:00:00Z"_s), E, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
    // Winter time is back, one hour ahead of UTC, so this is 23:59 on Sunday at the shop and
    // Monday is still "tomorrow". With the summer offset it would already be 00:59 on Monday.
    row("summer time ends", utc(u"2026-10-25T22:59:00Z"_s), E, u"Closed · opens tomorrow at 1:00 pm"_s,
        u"Gesloten · opent morgen om 13:00"_s);
    row("first winter Monday, 13:00", utc(u"2026-10-26T12:00:00Z"_s), E, u"Open now · until 6:00 pm"_s,
        u"Nu open · tot 18:00"_s);
}

void TestOpeningStatus::lines()
{
    QFETCH(QDateTime, instant);
    QFETCH(Branch, branch);
    QFETCH(QString, english);
    QFETCH(QString, dutch);
    // Stops at a row whose time did not parse, before a state is computed from an invalid instant.
    QVERIFY(instant.isValid());
    const OpeningState state = OpeningStatus::stateAt(branch, instant);
    QCOMPARE(lineIn(u"en_GB"_s, state), keptWhole(english));
    QCOMPARE(lineIn(u"nl_NL"_s, state), dutch);
    // Ties the flag to the words, so a line cannot say "Open now" for a state that reports itself
    // closed.
    QCOMPARE(state.isOpen(), english.startsWith(u"Open now"_s));
}

void TestOpeningStatus::timesStayWhole()
{
    // A no-break space between a time and its "am"/"pm", so that a wrapping line keeps them together.
    QCOMPARE(OpeningStatus::timeText(QTime(13, 0), u"h:mm ap"_s), u"1:00\u00A0pm"_s);
    // A 24-hour format has no half, so nothing is inserted and the text stays plain.
    QCOMPARE(OpeningStatus::timeText(QTime(9, 30), u"HH:mm"_s), u"09:30"_s);
    const OpeningState state = OpeningStatus::stateAt(Branch::Elsward, shopTime(u"2026-12-19T17:00"_s));
    // The no-break space is written out here instead of coming from keptWhole(), so the check does
    // not lean on the helper the other tests use.
    QCOMPARE(lineIn(u"en_GB"_s, state), u"Closed · opens Monday at 1:00\u00A0pm"_s);
}

void TestOpeningStatus::specialDayLines_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<Branch>("branch");
    QTest::addColumn<QString>("english");
    // The next change belongs to the shop as a whole: nextChangeAfter() takes no branch, so a
    // row's time can come from the branch that its line is not about.
    QTest::addColumn<QDateTime>("next");
    const auto E = Branch::Elsward;
    const auto M = Branch::Moorvliet;
    const auto row = [](const char *name, const QString &at, Branch branch, const QString &english,
                        const QString &next) {
        QTest::newRow(name) << shopTime(at) << branch << english << shopTime(next);
    };
    row("short day, open", u"2026-12-16T10:00"_s, E, u"Open now · until 3:00 pm"_s, u"2026-12-16T15:00"_s);
    // Elsward has just closed, so the next change is Moorvliet's regular closing at 18:00.
    row("short day, closed early", u"2026-12-16T15:00"_s, E, u"Closed · opens tomorrow at 9:00 am"_s,
        u"2026-12-16T18:00"_s);
    // Moorvliet's own line runs until 18:00, yet the next change is 15:00, when Elsward closes
    // early.
    row("the other branch as usual", u"2026-12-16T10:00"_s, M, u"Open now · until 6:00 pm"_s, u"2026-12-16T15:00"_s);
    // With both branches closed for the night the next change is midnight, when "tomorrow" becomes
    // "today" in the lines. Thursday is skipped for Moorvliet, which leaves Friday.
    row("closed tomorrow", u"2026-12-16T19:00"_s, M, u"Closed · opens Friday at 9:30 am"_s, u"2026-12-17T00:00"_s);
    row("closed today", u"2026-12-17T10:00"_s, M, u"Closed today · opens tomorrow at 9:30 am"_s, u"2026-12-17T18:00"_s);
    row("an extra Sunday ahead", u"2026-12-19T17:00"_s, E, u"Closed · opens tomorrow at 11:00 am"_s,
        u"2026-12-20T00:00"_s);
    row("the extra Sunday", u"2026-12-20T12:00"_s, M, u"Open now · until 4:00 pm"_s, u"2026-12-20T16:00"_s);
    // The document wins over the shop's closed days.
    row("open on Christmas Day", u"2026-12-24T19:00"_s, E, u"Closed · opens tomorrow at 10:00 am"_s,
        u"2026-12-25T00:00"_s);
    // The document opens only Elsward on this day. Moorvliet keeps the yearly closed day, while
    // the next change is Elsward's opening at 10:00.
    row("Christmas Day as usual", u"2026-12-25T09:00"_s, M, u"Closed today · opens Wednesday at 9:30 am"_s,
        u"2026-12-25T10:00"_s);
}

void TestOpeningStatus::specialDayLines()
{
    QFETCH(QDateTime, instant);
    QFETCH(Branch, branch);
    QFETCH(QString, english);
    QFETCH(QDateTime, next);
    QCOMPARE(lineIn(u"en_GB"_s, OpeningStatus::stateAt(branch, instant, specialDays())), keptWhole(english));
    // Both sides are brought to UTC, so the comparison is between instants whatever zone each was
    // made in.
    QCOMPARE(OpeningStatus::nextChangeAfter(instant, specialDays()).toUTC(), next.toUTC());
}

void TestOpeningStatus::specialDayTexts()
{
    // The day comes back with the document's hours and reason in place of the week's, and
    // isRegular tells the two kinds apart.
    const OpeningDay early = OpeningWeek::dayOn(Branch::Elsward, QDate(2026, 12, 16), specialDays());
    QVERIFY(!early.isRegular);
    // A day's text writes morning hours with a leading zero, "09:00 am", as the table does,
    // whereas the status line says "9:00 am".
    QCOMPARE(OpeningStatus::dayText(early, u"en_GB"_s), u"09:00\u00A0am to 3:00\u00A0pm · Stock-taking"_s);
    // Without a Dutch reason, the English one.
    QCOMPARE(OpeningStatus::dayText(early, u"nl_NL"_s), u"09:00 tot 15:00 · Stock-taking"_s);
    // The dated form is the same text with the short weekday and date in front.
    QCOMPARE(OpeningStatus::datedDayText(early, u"en_GB"_s),
             u"Wed 16 Dec: 09:00\u00A0am to 3:00\u00A0pm · Stock-taking"_s);
    const OpeningDay sunday = OpeningWeek::dayOn(Branch::Moorvliet, QDate(2026, 12, 20), specialDays());
    // An entry for both branches reaches Moorvliet too. The full stop belongs to the Dutch short
    // month, so it stands before the colon.
    QCOMPARE(OpeningStatus::datedDayText(sunday, u"nl_NL"_s), u"zo 20 dec.: 11:00 tot 16:00 · Koopzondag"_s);
    const OpeningDay closed = OpeningWeek::dayOn(Branch::Moorvliet, QDate(2026, 12, 17), specialDays());
    // This entry has no reason, so the text ends at the closed word, without a separator.
    QCOMPARE(OpeningStatus::datedDayText(closed, u"en_GB"_s), u"Thu 17 Dec: CLOSED"_s);
    // Elsward's Thursday is its week's.
    QVERIFY(OpeningWeek::dayOn(Branch::Elsward, QDate(2026, 12, 17), specialDays()).isRegular);
}

void TestOpeningStatus::specialDaysOfTwoWeeks()
{
    // Reduces the days found to their dates. The 14 counts the first day itself, so the last day
    // looked at is first plus 13.
    const auto dates = [](Branch branch, QDate first) {
        QList<QDate> list;
        for (const OpeningDay &day : OpeningWeek::specialDaysFrom(branch, first, 14, specialDays()))
            list.append(day.date);
        return list;
    };
    // In date order, each branch its own, from the first day on for fourteen days.
    QCOMPARE(dates(Branch::Elsward, QDate(2026, 12, 16)),
             (QList<QDate>{QDate(2026, 12, 16), QDate(2026, 12, 20), QDate(2026, 12, 25)}));
    // The fourteen days run to 29 December and so include Christmas Day and Boxing Day, but those
    // are missing: the list holds the document's entries for the branch, not the yearly closed
    // days.
    QCOMPARE(dates(Branch::Moorvliet, QDate(2026, 12, 16)), (QList<QDate>{QDate(2026, 12, 17), QDate(2026, 12, 20)}));
    // A day later the 16th is past and drops out.
    QCOMPARE(dates(Branch::Elsward, QDate(2026, 12, 17)), (QList<QDate>{QDate(2026, 12, 20), QDate(2026, 12, 25)}));
    QCOMPARE(dates(Branch::Elsward, QDate(2026, 12, 12)),
             (QList<QDate>{QDate(2026, 12, 16), QDate(2026, 12, 20), QDate(2026, 12, 25)}));
    // From the 11th the fourteenth day is the 24th, so Christmas Day just falls outside; from the
    // 12th, in the check above, it is the 25th and just falls inside.
    QCOMPARE(dates(Branch::Elsward, QDate(2026, 12, 11)), (QList<QDate>{QDate(2026, 12, 16), QDate(2026, 12, 20)}));
    // Boxing Day is the first day here, and as a yearly closed day it is not listed.
    QVERIFY(dates(Branch::Elsward, QDate(2026, 12, 26)).isEmpty());
}

void TestOpeningStatus::statusFollowsTheDocument()
{
    // The second argument reports the time passed since the start; it stays 0, so the clock stands
    // at 10:00 and each change below comes from the document alone.
    const auto clock = std::make_shared<StartedShopClock>(shopTime(u"2026-12-16T10:00"_s), [] { return 0; });
    // Declared before status and so destroyed after it, since status is built on the session's
    // theme and notices.
    const AppSession session({}, nullptr);
    OpeningStatus status(clock, session.theme(), session.notices());
    QCOMPARE(lineIn(u"en_GB"_s, status.state(Branch::Elsward)), keptWhole(u"Open now · until 6:00 pm"_s));
    QVERIFY(status.todayOf(Branch::Elsward).isRegular);
    QVERIFY(status.specialDaysOf(Branch::Elsward).isEmpty());
    // The spy starts after the first checks, so it counts only what the documents below cause.
    QSignalSpy changed(&status, &OpeningStatus::changed);
    session.notices().setDocument({specialDays(), {}});
    // No event loop has run since setDocument(), so status has updated within that call, and with
    // one signal although the days of both branches changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(lineIn(u"en_GB"_s, status.state(Branch::Elsward)), keptWhole(u"Open now · until 3:00 pm"_s));
    QVERIFY(!status.todayOf(Branch::Elsward).isRegular);
    // Counted from today, the 16th: Elsward has the 16th, 20th and 25th, Moorvliet the 17th and
    // 20th.
    QCOMPARE(status.specialDaysOf(Branch::Elsward).size(), 3);
    QCOMPARE(status.specialDaysOf(Branch::Moorvliet).size(), 2);
    // Five hours to the early closing, waited for a minute at a time.
    QCOMPARE(status.nextCheckMs(), OpeningStatus::maxWaitMs);
    // The same document again changes nothing; an empty one brings the week back.
    session.notices().setDocument({specialDays(), {}});
    QCOMPARE(changed.size(), 1);
    session.notices().setDocument({});
    QCOMPARE(changed.size(), 2);
    QVERIFY(status.todayOf(Branch::Elsward).isRegular);
}

void TestOpeningStatus::closedDayTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("dutch");
    QTest::newRow("New Year's Day") << QDate(2027, 1, 1) << u"CLOSED · New Year's Day"_s
                                    << u"GESLOTEN · Nieuwjaarsdag"_s;
    QTest::newRow("Easter Monday") << QDate(2026, 4, 6) << u"CLOSED · Easter Monday"_s
                                   << u"GESLOTEN · Tweede paasdag"_s;
    // The moved day keeps its name, so the text must follow the holiday and not the date of the
    // 27th.
    QTest::newRow("King's Day on the 26th")
        << QDate(2025, 4, 26) << u"CLOSED · King's Day"_s << u"GESLOTEN · Koningsdag"_s;
    QTest::newRow("Christmas Day") << QDate(2026, 12, 25) << u"CLOSED · Christmas Day"_s
                                   << u"GESLOTEN · Eerste kerstdag"_s;
    QTest::newRow("Boxing Day") << QDate(2026, 12, 26) << u"CLOSED · Boxing Day"_s << u"GESLOTEN · Tweede kerstdag"_s;
}

void TestOpeningStatus::closedDayTexts()
{
    QFETCH(QDate, date);
    QFETCH(QString, english);
    QFETCH(QString, dutch);
    // Both branches name the holiday, even Moorvliet on Easter Monday, a day on which it is shut
    // anyway. There the status line says only "Closed", while the day's text still gives the
    // reason.
    for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
        const OpeningDay day = OpeningWeek::dayOn(branch, date);
        // No document is passed in, so a yearly closed day counts as not regular by itself.
        QVERIFY(!day.isRegular);
        QVERIFY(day.isClosed());
        QCOMPARE(OpeningStatus::dayText(day, u"en_GB"_s), english);
        QCOMPARE(OpeningStatus::dayText(day, u"nl_NL"_s), dutch);
    }
}

void TestOpeningStatus::daysWriteTheirHoursAsTheWeekDoes()
{
    // A day's hours written by the app read as the week's rows read in the table, in both languages, so that a
    // day of its own looks like the rows around it.
    for (const LocaleTexts &language : Languages::keys()) {
        for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
            const QList<OpeningHoursDay> rows = OpeningHoursTable::week(branch);
            for (int offset = 0; offset < 7; ++offset) {
                // 14 December 2026 is a Monday.
                const OpeningDay day = OpeningWeek::dayOn(branch, QDate(2026, 12, 14).addDays(offset));
                // Guards the choice of week: a closed day among these seven would show its own
                // text and not the row's.
                QVERIFY(day.isRegular);
                QString written = OpeningStatus::dayText(day, language.localeName);
                // The table's texts have an ordinary space before "am" and "pm", so the no-break
                // one is turned back before the two are compared.
                written.replace(QChar(0x00A0), u' ');
                QCOMPARE(written, language.texts.value(rows.at(offset).hoursKey));
            }
        }
    }
}

void TestOpeningStatus::nextChange_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QDateTime>("next");
    QTest::newRow("to Elsward's opening") << shopTime(u"2026-12-14T10:00"_s) << shopTime(u"2026-12-14T13:00"_s);
    // Elsward opens at 09:00 sharp, the very instant asked about, and that does not count: the
    // result lies strictly after it, which makes it Moorvliet's 09:30.
    QTest::newRow("to Moorvliet's opening") << shopTime(u"2026-12-16T09:00"_s) << shopTime(u"2026-12-16T09:30"_s);
    QTest::newRow("opening minute to closing") << shopTime(u"2026-12-16T09:30"_s) << shopTime(u"2026-12-16T18:00"_s);
    // The closing at 18:00 is the instant itself, so the search moves on to midnight.
    QTest::newRow("to midnight") << shopTime(u"2026-12-16T18:00"_s) << shopTime(u"2026-12-17T00:00"_s);
    // Nothing opens or closes on a closed day, yet midnight still counts, because the wording
    // changes with the date.
    QTest::newRow("closed day to midnight") << shopTime(u"2026-12-25T08:00"_s) << shopTime(u"2026-12-26T00:00"_s);
    // The night summer time starts is an hour short: midnight is 22:00 UTC, not 23:00.
    QTest::newRow("summer time starts") << utc(u"2026-03-29T00:30:00Z"_s) << utc(u"2026-03-29T22:00:00Z"_s);
    // This day is an hour longer instead. The shop's clock shows 02:30 summer time, and midnight
    // comes at 23:00 UTC, 22 and a half hours later; the summer offset would put it at 22:00.
    QTest::newRow("summer time ends") << utc(u"2026-10-25T00:30:00Z"_s) << utc(u"2026-10-25T23:00:00Z"_s);
}

void TestOpeningStatus::nextChange()
{
    QFETCH(QDateTime, instant);
    QFETCH(QDateTime, next);
    QCOMPARE(OpeningStatus::nextChangeAfter(instant).toUTC(), next.toUTC());
}

void TestOpeningStatus::deviceZoneDoesNotMatter()
{
    // A device far east of the shop: there it is already Tuesday while the shop's Monday afternoon runs.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Pacific/Kiritimati");
    // The C library rereads TZ only when told to, so a changed variable alone could leave the old
    // zone in force.
    tzset();
    const QDateTime instant = utc(u"2026-12-14T13:30:00Z"_s);
    // Proves that the change of zone took hold: Kiritimati is 14 hours ahead, so 13:30 UTC on
    // Monday is 03:30 on Tuesday there. Without this check the test could pass in an ordinary zone
    // and show nothing.
    QCOMPARE(instant.toLocalTime().date().dayOfWeek(), int(Qt::Tuesday));
    // Both the state and the parsed time are computed while the far zone is in force, since a use
    // of local time would show itself only then.
    const OpeningState elsward = OpeningStatus::stateAt(Branch::Elsward, instant);
    const QDateTime parsed = shopTime(u"2026-12-14T14:30"_s);
    qputenv("TZ", zone);
    tzset();
    QCOMPARE(lineIn(u"en_GB"_s, elsward), u"Open now · until 6:00\u00A0pm"_s);
    // 14:30 at the shop in winter is 13:30 UTC, so the text must give the same instant as the one
    // built from UTC.
    QCOMPARE(parsed.toUTC(), instant);
}

void TestOpeningStatus::shopTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("instant");
    QTest::newRow("winter") << u"2026-12-16T10:00"_s << utc(u"2026-12-16T09:00:00Z"_s);
    QTest::newRow("summer") << u"2026-07-01T10:00"_s << utc(u"2026-07-01T08:00:00Z"_s);
    // An invalid instant in the table stands for a text that must be refused.
    QTest::newRow("no T") << u"2026-12-16 10:00"_s << QDateTime();
    QTest::newRow("no date") << u"10:00"_s << QDateTime();
    // The form is right but the day does not exist, so matching the pattern alone is not enough.
    QTest::newRow("30 February") << u"2026-02-30T10:00"_s << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
}

void TestOpeningStatus::shopTimeText()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, instant);
    const auto parsed = ShopClock::parseShopTime(text);
    // Refused texts are checked here; the comparison of instants below runs only for a text that
    // parsed.
    QCOMPARE(parsed.has_value(), instant.isValid());
    if (parsed)
        QCOMPARE(parsed->toUTC(), instant);
}

void TestOpeningStatus::openColourStandsOut_data()
{
    QTest::addColumn<QColor>("page");
    // Tells whether the palette's green is expected unchanged on this page or a shade adjusted for
    // contrast.
    QTest::addColumn<bool>("isPaletteGreen");
    QTest::newRow("Material light") << QColor(0xFFFCFCFF) << false;
    QTest::newRow("Material dark") << QColor(0xFF131313) << true;
    QTest::newRow("toolkit light") << QColor::fromRgba(CurrentTheme::toolkitLightBackground) << false;
    // A dark page is not enough for the plain green: on this background an adjusted shade is
    // expected, unlike on the Material dark one.
    QTest::newRow("toolkit dark") << QColor::fromRgba(CurrentTheme::toolkitDarkBackground) << false;
}

void TestOpeningStatus::openColourStandsOut()
{
    QFETCH(QColor, page);
    QFETCH(bool, isPaletteGreen);
    const QColor colour = OpeningStatus::openColorOn(page);
    const QColor green = QColor::fromRgba(CustomColors::whatsapp);
    // The contrast is measured against the card as it lies over the page, not against the page
    // itself.
    QVERIFY(OpeningStatus::contrastRatio(colour, OpeningStatus::cardOver(page)) >= 4.5);
    QCOMPARE(colour == green, isPaletteGreen);
    // A shade of the same green.
    QVERIFY(qAbs(colour.hsvHue() - green.hsvHue()) <= 3);
}

void TestOpeningStatus::timerRunsToTheNextChange()
{
    // The clock's function captures this by reference, so it must outlive the clock, and setting
    // it moves the time by that many milliseconds.
    qint64 elapsed = 0;
    const auto clock =
        std::make_shared<StartedShopClock>(shopTime(u"2026-12-14T12:59"_s).addSecs(30), [&] { return elapsed; });
    const AppSession session({}, nullptr);
    OpeningStatus status(clock, session.theme(), session.notices());
    QCOMPARE(status.today(), int(Qt::Monday));
    QVERIFY(!status.state(Branch::Elsward).isOpen());
    // Half a minute to Elsward's opening; far from any change it waits at most the bound.
    QCOMPARE(status.nextCheckMs(), 30000);
    // Moves the clock to exactly 13:00:00, the first instant that counts as open.
    elapsed = 30000;
    QSignalSpy changed(&status, &OpeningStatus::changed);
    // The test runs no event loop in which a timer could fire, so it calls refresh() by hand.
    status.refresh();
    QCOMPARE(changed.size(), 1);
    QVERIFY(status.state(Branch::Elsward).isOpen());
    // The next change is now the closing at 18:00, five hours off, so the wait is cut to the
    // bound.
    QCOMPARE(status.nextCheckMs(), OpeningStatus::maxWaitMs);
    // Nothing changed: no signal.
    status.refresh();
    QCOMPARE(changed.size(), 1);
}

void TestOpeningStatus::dayBoxGrowsToTheWidestName()
{
    QFont font;
    font.setPixelSize(14);
    // Measures with the same font that is handed to dayBoxWidth(), so the expected width does not
    // depend on which font the machine supplies.
    const QFontMetricsF metrics(font);
    // Short names keep the box at its minimum; a longer name widens it to that name, whole pixels.
    QCOMPARE(OpeningHoursTable::dayBoxWidth(75, font, {u"Ma"_s, u"Di"_s}), 75.0);
    const QString longName = u"Wednesday Wednesday"_s;
    const double wide = OpeningHoursTable::dayBoxWidth(75, font, {u"Ma"_s, longName});
    QVERIFY(wide > 75);
    // Rounded up, because rounding to the nearest pixel could leave the box narrower than the
    // name.
    QCOMPARE(wide, std::ceil(metrics.horizontalAdvance(longName)));

    // The stacking width holds the widest row of either language, so both stack at the same widths.
    const double branch = OpeningHoursTable::widestBranchWidth(75, font, font, font, 9);
    for (const LocaleTexts &language : Languages::keys()) {
        // The box is measured per language from all its day names, since the widest name differs
        // between languages and sets the width for each row.
        const double box = OpeningHoursTable::dayBoxWidth(75, font, [&] {
            QStringList names;
            for (const QString &key : OpeningHoursTable::dayKeys())
                names.append(language.texts.value(key));
            return names;
        }());
        for (const OpeningHoursDay &day : OpeningHoursTable::week(Branch::Moorvliet)) {
            const double row = box + metrics.horizontalAdvance(OpeningHoursTable::separator()) +
                               metrics.horizontalAdvance(language.texts.value(day.hoursKey)) + 18;
            // At most, not equal: the width is the maximum over the rows of both languages, so a
            // narrower row stays below it.
            QVERIFY2(row <= branch, qPrintable(language.localeName));
        }
    }
}

// QTEST_MAIN supplies main() with the application object that fonts need. The .moc file is
// included because the Q_OBJECT class is declared in a .cpp file; without it the class would lack
// its meta-object code and fail to link.
QTEST_MAIN(TestOpeningStatus)
#include "tst_opening_status.moc"
