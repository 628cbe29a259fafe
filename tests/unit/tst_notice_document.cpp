/*
 * Feeds readNoticeDocument() a table of documents, mostly variations of one good document, and
 * compares the problems it reports word for word. cases() builds the table for two tests:
 * rules_data() turns it into the rows that rules() runs, and schemaFileAgrees() writes the same
 * documents to files and has a Python script judge them by the published JSON schema. setAt()
 * makes the variations on copies, so no case changes what another one sees. The dates in the table
 * are judged against the fixed `today`, so the results do not depend on the day of the run. The
 * other tests look at the values read, the choice of language, the cap on problems and the example
 * in the docs.
 */
#include "services/notice_document.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The shop's date in these tests: Wednesday 16 December 2026.
const QDate today(2026, 12, 16);

/// A good document: Christmas Eve's short hours at both branches, a closed day at Moorvliet and a notice.
QJsonObject goodDocument()
{
    // The paths in cases() count on this order: special[0] has hours and a reason, special[1] is
    // closed and has none. A slip in the JSON text gives an empty object here, not an error, and
    // shows up as a missing version in the row "good".
    return QJsonDocument::fromJson(R"({
        "version": 1,
        "special": [
            {"date": "2026-12-24", "branch": "both", "open": "09:00", "close": "15:00",
             "reason": {"nl": "Kerstavond", "en": "Christmas Eve"}},
            {"date": "2026-12-28", "branch": "moorvliet", "closed": true}
        ],
        "notices": [
            {"text": {"nl": "Moorvliet is van 28 december tot en met 3 januari dicht.",
                      "en": "Moorvliet is closed from 28 December to 3 January."},
             "first": "2026-12-20", "last": "2027-01-03", "branch": "moorvliet"}
        ]
    })")
        .object();
}

/// `value` set at `path` ("special[0].close", "notices[0].text.en", "version") of `node`; an undefined value takes
/// the field out.
QJsonValue setAt(const QJsonValue &node, QStringView path, const QJsonValue &value)
{
    // Takes one step off the front of the path: a field name, an index if there is one, and the
    // dot after it. From "special[0].close" it captures "special" and "0" over 11 characters,
    // which leaves "close" as the rest.
    static const QRegularExpression step(uR"(^([A-Za-z]+)(?:\[(\d+)\])?\.?)"_s);
    const QRegularExpressionMatch match = step.match(path);
    // Without a match nothing would be cut off the path, and the recursion below would call itself
    // with the same path for ever.
    Q_ASSERT(match.hasMatch());
    const QString field = match.captured(1);
    const QStringView rest = path.mid(match.capturedLength());
    // A copy, so the caller's node stays as it was. A node that is no object gives an empty one,
    // to which the field is then added.
    QJsonObject object = node.toObject();
    if (match.capturedLength(2) > 0) {
        // The index must lie within the list already; nothing here makes the list longer.
        QJsonArray list = object.value(field).toArray();
        const qsizetype index = match.captured(2).toInt();
        // For "special[0].close" the inner call gets special[0] and "close", sets the field in its
        // own copy and returns it. Each level then puts the changed copy back into its parent, up
        // to the root.
        list[index] = rest.isEmpty() ? value : setAt(list.at(index), rest, value);
        object[field] = list;
    } else if (rest.isEmpty()) {
        if (value.isUndefined())
            object.remove(field);
        else
            object[field] = value;
    } else {
        object[field] = setAt(object.value(field), rest, value);
    }
    return object;
}

// The good document with one field replaced, added or, for an undefined value, removed. For more
// than one change the calls of setAt() are nested instead.
QByteArray changed(QStringView path, const QJsonValue &value)
{
    return QJsonDocument(setAt(goodDocument(), path, value).toObject()).toJson();
}

QByteArray bytesOf(const QJsonObject &root)
{
    return QJsonDocument(root).toJson();
}

// The problems as full texts, place included and in the order reported, so that one comparison
// checks the number, the place and the wording.
QStringList problemsOf(const NoticeReading &reading)
{
    QStringList problems;
    for (const NoticeProblem &problem : reading.problems)
        problems.append(problem.toString());
    return problems;
}

// Closed days for both branches on consecutive dates from `today` on. No date comes twice and 201
// of them end on 4 July 2027, within the year, so a test of the count breaks no rule about dates.
QJsonArray specialDays(int count)
{
    QJsonArray days;
    for (int i = 0; i < count; ++i)
        days.append(QJsonObject{
            {u"date"_s, today.addDays(i).toString(Qt::ISODate)}, {u"branch"_s, u"both"_s}, {u"closed"_s, true}});
    return days;
}

} // namespace

namespace {

/// What the schema file says of a document of the table: the same as the app, nothing (a rule it cannot express:
/// it takes the document), or nothing at all (the text is no JSON it can read).
enum class Schema { Agrees, Blind, Unreadable };

// One row of the table. An empty `problems` means that the app takes the document; `name` is kept
// as a bare pointer, so it has to be a string literal or live as long as the row.
struct Case {
    const char *name;
    QByteArray document;
    NoticeDates dates;
    QStringList problems;
    Schema schema;
};

// A new rule of the reader needs a row here, and through schemaFileAgrees() that row is at once a
// claim about the schema file too. Limits come in pairs where possible: the last value that is
// taken and the first that is refused.
QList<Case> cases()
{
    QList<Case> list;
    // A good row claims two things: the reader finds no problem, and the schema takes the
    // document.
    const auto good = [&list](const char *name, const QByteArray &document, NoticeDates dates = NoticeDates::Reading) {
        list.append({name, document, dates, {}, Schema::Agrees});
    };
    // The list holds exactly one problem, so a document that breaks a second rule by accident
    // fails its row. Unless the row says otherwise, the schema must refuse the document as well.
    const auto bad = [&list](const char *name, const QByteArray &document, const QString &problem,
                             NoticeDates dates = NoticeDates::Reading, Schema schema = Schema::Agrees) {
        list.append({name, document, dates, {problem}, schema});
    };
    const Schema blind = Schema::Blind;
    const Schema unreadable = Schema::Unreadable;
    const NoticeDates reading = NoticeDates::Reading;
    // Undefined and not null: setAt() removes the field for it, while a null would stay in the
    // document as a value.
    const QJsonValue gone = QJsonValue(QJsonValue::Undefined);
    const NoticeDates publishing = NoticeDates::Publishing;

    good("good", bytesOf(goodDocument()));
    good("good, published", bytesOf(goodDocument()), publishing);
    good("nothing but the version", R"({"version": 1})");
    // The three bytes stand before an otherwise unchanged document, and neither the reader nor the
    // schema check may stumble over them.
    good("a byte order mark", "\xEF\xBB\xBF" + bytesOf(goodDocument()));

    // The document as a whole.
    bad("not JSON", "{\n  \"version\": 1,\n  \"special\": [\n",
        u"the document is not JSON: unterminated array at line 4, column 1"_s, reading, unreadable);
    bad("not an object", "[1]", u"the document is not a JSON object ({…})"_s);
    // Blanks after the closing brace leave the JSON valid, so size is the one rule broken, and a
    // schema does not see size. The 65536 blanks alone fill the limit, so the sum is over it
    // whatever the good document's own length.
    bad("too large", bytesOf(goodDocument()) + QByteArray(64 * 1024, ' '),
        u"the document is %1 bytes long; at most 65536 (64 KiB)"_s.arg(bytesOf(goodDocument()).size() + 64 * 1024),
        reading, blind);
    bad("no version", changed(u"version", gone), u"version: is missing; write \"version\": 1"_s);
    bad("version 2", changed(u"version", 2), u"version: is 2; this app reads version 1"_s);
    bad("version as text", changed(u"version", u"1"_s), u"version: is not a number; this app reads version 1"_s);
    bad("unknown field", changed(u"colour", u"red"_s),
        u"colour: is not a field of the document (version, special, notices)"_s);

    // Special days.
    bad("special not a list", changed(u"special", u"24 December"_s), u"special: is not a list ([…])"_s);
    bad("201 special days", bytesOf(QJsonObject{{u"version"_s, 1}, {u"special"_s, specialDays(201)}}),
        u"special: has 201 days; at most 200"_s);
    good("200 special days", bytesOf(QJsonObject{{u"version"_s, 1}, {u"special"_s, specialDays(200)}}));
    // The path ends at the index, so the whole day is replaced by a text.
    bad("day not an object", changed(u"special[1]", u"2026-12-28"_s), u"special[1]: is not an object ({…})"_s);
    // The misspelt field is added beside the good `closed`, so the day stays complete and the
    // strange name is the one problem.
    bad("unknown field of a day", changed(u"special[1].colsed", true),
        u"special[1].colsed: is not a field of a special day (date, branch, closed, open, close, reason)"_s);
    bad("no date", changed(u"special[0].date", gone), u"special[0].date: is missing (a date, YYYY-MM-DD)"_s);
    // The text has the right form but February has no 30th. A pattern in the schema cannot tell,
    // unlike in the next row, where the form itself is wrong.
    bad("no such date", changed(u"special[0].date", u"2026-02-30"_s),
        u"special[0].date: '2026-02-30' is not a date (YYYY-MM-DD)"_s, reading, blind);
    bad("date the other way round", changed(u"special[0].date", u"24-12-2026"_s),
        u"special[0].date: '24-12-2026' is not a date (YYYY-MM-DD)"_s);
    bad("date as a number", changed(u"special[0].date", 20261224), u"special[0].date: is not a date (YYYY-MM-DD)"_s);
    // One day past the limit: a year after 16 December 2026 is 16 December 2027, which the next
    // row shows to be still allowed.
    bad("more than a year ahead", changed(u"special[0].date", u"2027-12-17"_s),
        u"special[0].date: 2027-12-17 is more than a year ahead (after 2027-12-16)"_s, reading, blind);
    good("a year ahead", changed(u"special[0].date", u"2027-12-16"_s), publishing);
    good("yesterday, published", changed(u"special[0].date", u"2026-12-15"_s), publishing);
    // Counted from `today`, yesterday is 15 December, the earliest day allowed when publishing.
    // The rule depends on the current date, so the schema cannot know it.
    bad("before yesterday, published", changed(u"special[0].date", u"2026-12-14"_s),
        u"special[0].date: 2026-12-14 is before yesterday (2026-12-15)"_s, publishing, blind);
    // The app passes over days gone by, so that a good document stays good as its days pass.
    good("before yesterday, read", changed(u"special[0].date", u"2026-12-01"_s));
    bad("no branch", changed(u"special[0].branch", gone),
        u"special[0].branch: is missing (elsward, moorvliet or both)"_s);
    // Names of branches are compared with their case, so a capital letter is enough to be refused.
    bad("unknown branch", changed(u"special[0].branch", u"Elsward"_s),
        u"special[0].branch: 'Elsward' is not a branch (elsward, moorvliet or both)"_s);
    // The day has no hours either, yet the reader reports just the false value and does not add
    // that hours are needed.
    bad("closed false", changed(u"special[1].closed", false),
        u"special[1].closed: is false; leave it out for a day with opening hours"_s);
    bad("closed as text", changed(u"special[1].closed", u"yes"_s), u"special[1].closed: is not true or false"_s);
    bad("hours on a closed day", changed(u"special[1].open", u"10:00"_s),
        u"special[1].open: is given for a closed day"_s);
    // With both ways of describing the day gone, the problem is put on the day as a whole. In the
    // next row `open` is still there, so the missing `close` is named by itself.
    bad("neither closed nor hours", changed(u"special[1].closed", gone),
        u"special[1]: needs \"closed\": true, or \"open\" and \"close\""_s);
    bad("no closing time", changed(u"special[0].close", gone), u"special[0].close: is missing (a time, HH:MM)"_s);
    bad("time without its zero", changed(u"special[0].open", u"9:00"_s),
        u"special[0].open: '9:00' is not a time (HH:MM)"_s);
    bad("no such time", changed(u"special[0].close", u"24:00"_s), u"special[0].close: '24:00' is not a time (HH:MM)"_s);
    // The allowed times around it are 17:00 and 17:15. It lies after the opening time, 09:00, so
    // no other rule is broken.
    bad("off the quarter hour", changed(u"special[0].close", u"17:10"_s),
        u"special[0].close: 17:10 is not on the quarter hour"_s);
    // 05:45 and, in the next row, 23:15 are on the quarter hour, so that each breaks its bound and
    // nothing else.
    bad("before six", changed(u"special[0].open", u"05:45"_s), u"special[0].open: 05:45 is before 06:00"_s);
    bad("after eleven", changed(u"special[0].close", u"23:15"_s), u"special[0].close: 23:15 is after 23:00"_s);
    // Both bounds belong to the allowed range. The inner setAt() sets the opening time and hands
    // its result to the outer one, which sets the closing time.
    good("six to eleven",
         bytesOf(
             setAt(setAt(goodDocument(), u"special[0].open", u"06:00"_s), u"special[0].close", u"23:00"_s).toObject()));
    // Equal times are refused as well as reversed ones. The rule compares two fields with each
    // other, which the schema cannot express.
    bad("closing at opening", changed(u"special[0].close", u"09:00"_s),
        u"special[0].close: 09:00 is not after the opening time, 09:00"_s, reading, blind);
    bad("closing before opening", changed(u"special[0].close", u"08:45"_s),
        u"special[0].close: 08:45 is not after the opening time, 09:00"_s, reading, blind);
    bad("reason not by language", changed(u"special[0].reason", u"Kerstavond"_s),
        u"special[0].reason: is not an object of texts by language ({\"nl\": \"…\", \"en\": \"…\"})"_s);
    bad("reason in another language", changed(u"special[0].reason.de", u"Heiligabend"_s),
        u"special[0].reason.de: is not a field of a text (the app's languages) (nl, en)"_s);
    bad("reason without text", changed(u"special[0].reason", QJsonObject()),
        u"special[0].reason: has no text (give nl, en or both)"_s);
    bad("reason too long", changed(u"special[0].reason.en", QString(41, u'a')),
        u"special[0].reason.en: is 41 characters long; at most 40"_s);
    good("reason of 40", changed(u"special[0].reason.en", QString(40, u'a')));
    // special[0] is for both branches, so it covers Moorvliet on the 24th already. The problem is
    // put on the later of the two days and names the earlier one.
    bad("the same day twice", changed(u"special[1].date", u"2026-12-24"_s),
        u"special[1]: 2026-12-24 is given already, in special[0]"_s, reading, blind);
    // The same date twice is fine when the branches do not overlap, here one day for each.
    good("one day for each branch", bytesOf(setAt(setAt(setAt(goodDocument(), u"special[1].date", u"2026-12-24"_s),
                                                        u"special[0].branch", u"elsward"_s),
                                                  u"special[1].branch", u"moorvliet"_s)
                                                .toObject()));

    // Notices.
    bad("notices not a list", changed(u"notices", QJsonObject()), u"notices: is not a list ([…])"_s);
    // Six copies of one notice: repeating a notice is no problem by itself, so the count is the
    // one thing reported.
    QJsonArray six;
    for (int i = 0; i < 6; ++i)
        six.append(goodDocument().value(u"notices"_s).toArray().first());
    bad("six notices", changed(u"notices", six), u"notices: has 6 notices; at most 5"_s);
    bad("unknown field of a notice", changed(u"notices[0].until", u"2027-01-03"_s),
        u"notices[0].until: is not a field of a notice (text, first, last, branch)"_s);
    bad("no text", changed(u"notices[0].text", gone), u"notices[0].text: is missing (the text in nl, en or both)"_s);
    // Two blanks count as no text, since blanks around a text are taken off first.
    bad("empty text", changed(u"notices[0].text.en", u"  "_s), u"notices[0].text.en: is empty"_s);
    bad("text too long", changed(u"notices[0].text.nl", QString(281, u'a')),
        u"notices[0].text.nl: is 281 characters long; at most 280"_s);
    // Characters, not UTF-16 units: a flower outside the Basic Multilingual Plane counts once.
    QString flowers;
    // Each flower takes two UTF-16 units, so the text has a size() of 560 but just 280 characters,
    // exactly the limit. A check by size() would refuse it.
    for (int i = 0; i < 280; ++i)
        flowers += QString::fromUcs4(U"\U0001F337", 1);
    good("280 flowers", changed(u"notices[0].text.nl", flowers));
    bad("markup", changed(u"notices[0].text.en", u"Closed <b>tomorrow</b>"_s),
        u"notices[0].text.en: holds markup ('<' or '>'); write plain text"_s);
    bad("a web address", changed(u"notices[0].text.en", u"See https://example.org/closed"_s),
        u"notices[0].text.en: holds a link ('https://'); the app shows no links"_s);
    // The search for links ignores case, while the message quotes the text as it was written.
    bad("a www address", changed(u"notices[0].text.nl", u"Kijk op WWW.zelvano.example"_s),
        u"notices[0].text.nl: holds a link ('WWW.'); the app shows no links"_s);
    bad("a mail address", changed(u"notices[0].text.en", u"Write to mailto:info@zelvano.example"_s),
        u"notices[0].text.en: holds a link ('mailto:'); the app shows no links"_s);
    bad("a line break", changed(u"notices[0].text.en", u"Closed\ntomorrow"_s),
        u"notices[0].text.en: holds a control character (U+000A); write it on one line, as plain text"_s);
    // The text holds two such characters, U+202E and U+202C; the first is named and the second
    // adds no problem.
    bad("direction turned", changed(u"notices[0].text.en", u"Closed \u202Ewor\u202Comot"_s),
        u"notices[0].text.en: holds a character that turns the writing direction (U+202E)"_s);
    // 0xD83C is the first half of a surrogate pair and needs a second half after it, but a plain
    // letter follows.
    bad("a broken character", changed(u"notices[0].text.en", QString(QString(QChar(0xD83C)) + u"closed"_s)),
        u"notices[0].text.en: holds a broken character"_s, reading, blind);
    bad("no first day", changed(u"notices[0].first", gone), u"notices[0].first: is missing (a date, YYYY-MM-DD)"_s);
    bad("last before first", changed(u"notices[0].last", u"2026-12-19"_s),
        u"notices[0].last: 2026-12-19 is before the first day, 2026-12-20"_s, reading, blind);
    // The first day is moved back too. Otherwise the last day would lie before it, and that rule
    // would be broken as well.
    bad("last before yesterday, published",
        bytesOf(setAt(setAt(goodDocument(), u"notices[0].first", u"2026-12-01"_s), u"notices[0].last", u"2026-12-14"_s)
                    .toObject()),
        u"notices[0].last: 2026-12-14 is before yesterday (2026-12-15)"_s, publishing, blind);
    // A notice that runs already keeps its first day in the past.
    good("running since the first, published", changed(u"notices[0].first", u"2026-12-01"_s), publishing);
    bad("last more than a year ahead", changed(u"notices[0].last", u"2028-01-01"_s),
        u"notices[0].last: 2028-01-01 is more than a year ahead (after 2027-12-16)"_s, reading, blind);
    bad("unknown branch of a notice", changed(u"notices[0].branch", u"oost"_s),
        u"notices[0].branch: 'oost' is not a branch (elsward, moorvliet or both)"_s);
    // A notice may leave its branch out and is then for both, while a special day has to name one.
    good("a notice for both", changed(u"notices[0].branch", gone));
    return list;
}

} // namespace

/// The shop's document of special days and notices: each rule broken once, with the place it names, and what a good
/// document holds.
class TestNoticeDocument : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void goodDocumentReadsWhole();
    void textsFallBackToTheOtherLanguage();
    void manyProblemsAreToldInTheirFirst();
    void schemaFileAgrees();
    void readmeExampleIsGood();
};

void TestNoticeDocument::rules_data()
{
    // The names and types of the columns must match the QFETCH lines in rules(). What the schema
    // should say is left out, as schemaFileAgrees() reads it from the table directly.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<NoticeDates>("dates");
    QTest::addColumn<QStringList>("problems");
    for (const Case &c : cases())
        QTest::newRow(c.name) << c.document << c.dates << c.problems;
}

void TestNoticeDocument::rules()
{
    QFETCH(QByteArray, document);
    QFETCH(NoticeDates, dates);
    QFETCH(QStringList, problems);
    const NoticeReading reading = readNoticeDocument(document, today, dates);
    QCOMPARE(problemsOf(reading), problems);
    QCOMPARE(reading.isGood(), problems.isEmpty());
    // A broken document is refused whole.
    if (!reading.isGood())
        QVERIFY(reading.document.isEmpty());
}

void TestNoticeDocument::goodDocumentReadsWhole()
{
    const NoticeReading reading = readNoticeDocument(bytesOf(goodDocument()), today);
    QVERIFY(reading.isGood());
    const NoticeDocument &document = reading.document;
    QCOMPARE(document.specialDays.size(), 2);
    const SpecialDay &eve = document.specialDays.at(0);
    QCOMPARE(eve.date, QDate(2026, 12, 24));
    QCOMPARE(eve.branches, NoticeBranches::Both);
    QVERIFY(!eve.isClosed);
    QCOMPARE(eve.opens, QTime(9, 0));
    QCOMPARE(eve.closes, QTime(15, 0));
    QCOMPARE(eve.reason, (NoticeText{u"Kerstavond"_s, u"Christmas Eve"_s}));
    const SpecialDay &closed = document.specialDays.at(1);
    QCOMPARE(closed.branches, NoticeBranches::Moorvliet);
    QVERIFY(closed.isClosed);
    // A reason that is left out reads as an empty text and is no problem.
    QVERIFY(closed.reason.isEmpty());
    QCOMPARE(document.notices.size(), 1);
    const ShopNotice &notice = document.notices.first();
    QCOMPARE(notice.first, QDate(2026, 12, 20));
    QCOMPARE(notice.last, QDate(2027, 1, 3));
    QCOMPARE(notice.branches, NoticeBranches::Moorvliet);
    // The first and the last day both belong to the notice: the 20th and 3 January show it, the
    // days just outside do not.
    QVERIFY(!notice.isShownOn(QDate(2026, 12, 19)));
    QVERIFY(notice.isShownOn(QDate(2026, 12, 20)));
    QVERIFY(notice.isShownOn(QDate(2027, 1, 3)));
    QVERIFY(!notice.isShownOn(QDate(2027, 1, 4)));
}

void TestNoticeDocument::textsFallBackToTheOtherLanguage()
{
    const NoticeText both{u"Gesloten"_s, u"Closed"_s};
    QCOMPARE(both.in(u"nl"), u"Gesloten"_s);
    QCOMPARE(both.in(u"en"), u"Closed"_s);
    const NoticeText dutch{u"Gesloten"_s, {}};
    QCOMPARE(dutch.in(u"en"), u"Gesloten"_s);
    const NoticeText english{{}, u"Closed"_s};
    QCOMPARE(english.in(u"nl"), u"Closed"_s);
    // Blanks around a text are the document's, not the text's.
    const NoticeReading reading = readNoticeDocument(changed(u"notices[0].text.en", u"  Closed.  "_s), today);
    QCOMPARE(reading.document.notices.first().text.en, u"Closed."_s);
}

void TestNoticeDocument::manyProblemsAreToldInTheirFirst()
{
    QJsonArray days = specialDays(60);
    for (qsizetype i = 0; i < days.size(); ++i)
        days[i] = setAt(days.at(i), u"date", u"someday"_s);
    const NoticeReading reading = readNoticeDocument(bytesOf({{u"version"_s, 1}, {u"special"_s, days}}), today);
    // Of the 60 problems 50 are told, and one closing line counts the other 10, which makes 51.
    QCOMPARE(reading.problems.size(), 51);
    QCOMPARE(reading.problems.first().toString(), u"special[0].date: 'someday' is not a date (YYYY-MM-DD)"_s);
    QCOMPARE(reading.problems.last().toString(), u"and 10 more problems"_s);
}

void TestNoticeDocument::schemaFileAgrees()
{
    // The schema published for the shop's editors (docs/notices.schema.json) takes every document the app takes and
    // refuses what it can express of the rest, by Debian's validator (python3-jsonschema).
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The index in this one list ties everything together: it names the file, it is the key of the
    // script's verdict, and it finds the row again.
    const QList<Case> table = cases();
    for (int i = 0; i < table.size(); ++i) {
        // The file is closed at the end of each turn, so its bytes are on disk before the script
        // starts.
        QFile file(folder.filePath(QString::number(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(table.at(i).document);
    }
    QProcess check;
    check.start(u"/usr/bin/python3"_s, {QStringLiteral(ZELVANO_SOURCE_DIR "/tests/unit/check_notice_schema.py"),
                                        QStringLiteral(ZELVANO_SOURCE_DIR "/docs/notices.schema.json"), folder.path()});
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
    const QJsonObject verdicts = QJsonDocument::fromJson(check.readAllStandardOutput()).object();
    // Checked first, so that a script that skipped files fails here and not as a list of
    // disagreements.
    QCOMPARE(verdicts.size(), table.size());
    QStringList disagreements;
    for (int i = 0; i < table.size(); ++i) {
        const Case &c = table.at(i);
        const QJsonValue verdict = verdicts.value(QString::number(i));
        // What the schema should say: yes to good documents, and yes to those whose fault it
        // cannot see. "closing at opening" has a problem for the app but is Blind, so true is
        // expected.
        const bool expected = c.schema == Schema::Blind || c.problems.isEmpty();
        // The script gives null for a text it could not parse, which is neither a yes nor a no.
        const bool agrees = c.schema == Schema::Unreadable ? verdict.isNull() : verdict == QJsonValue(expected);
        if (!agrees)
            disagreements.append(QString::fromUtf8(c.name));
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u", "_s)));
}

void TestNoticeDocument::readmeExampleIsGood()
{
    // The README shows docs/notices.example.json as it stands, and the example is a good document in its month.
    QFile example(QStringLiteral(ZELVANO_SOURCE_DIR "/docs/notices.example.json"));
    QFile readme(QStringLiteral(ZELVANO_SOURCE_DIR "/README.md"));
    QVERIFY(example.open(QIODevice::ReadOnly) && readme.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    // Compared byte for byte. The closing fence follows the text at once, so the example's own
    // last newline has to end its last line.
    QVERIFY(readme.readAll().contains(QByteArray("```json\n" + text + "```\n")));
    // Publishing is the stricter reading, so the dates in the example must lie between 9 December
    // 2026 and 10 December 2027. Whoever changes them may have to move this day too.
    const NoticeReading reading = readNoticeDocument(text, QDate(2026, 12, 10), NoticeDates::Publishing);
    QVERIFY2(reading.isGood(), qPrintable(problemsOf(reading).join(u"\n"_s)));
    QVERIFY(!reading.document.specialDays.isEmpty());
    QVERIFY(!reading.document.notices.isEmpty());
}

// The tests need no window, just the core application.
QTEST_GUILESS_MAIN(TestNoticeDocument)
#include "tst_notice_document.moc"
