/*
 * Turns the bytes of a JSON document into special days and notices, or into a list of problems,
 * each with its place in the document. readNoticeFile checks the file before it passes the bytes
 * to readNoticeDocument, which runs a new Reader over them. The Reader gives up at once when the
 * size, the JSON syntax or the version is wrong; past that it reads on after a mistake, so that
 * one pass can tell many. Its field readers report through problem() and hand back a fallback
 * value. A reading that is not good is returned with an empty document, so callers do not see
 * those fallbacks.
 */
#include "services/notice_document.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A document with thousands of mistakes is told in its first ones.
constexpr int maxProblemsTold = 50;

// Keeps a long value from swamping its message: a text of 41 UTF-16 units is shown as its first 40
// and an ellipsis, one of 40 whole.
QString quoted(const QString &text)
{
    constexpr int shown = 40;
    return u'\'' + (text.size() > shown ? text.left(shown) + u"…"_s : text) + u'\'';
}

// Pads to four digits: 9 gives U+0009, and a longer code point keeps all its digits.
QString hex(uint codePoint)
{
    return u"U+"_s + QString::number(codePoint, 16).toUpper().rightJustified(4, u'0');
}

/// "'9:00' is not a time", or for a value that is no text at all "is not a time".
QString isNot(const QJsonValue &value, const QString &what)
{
    return (value.isString() ? quoted(value.toString()) + u" is not "_s : u"is not "_s) + what;
}

/// Where a byte offset of the text lies, for people: "line 3, column 14".
QString lineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    const QByteArray before = bytes.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return u"line %1, column %2"_s.arg(line).arg(column);
}

// Good for one document: m_reading gathers results and problems over the whole run and is not
// cleared, so each document needs a Reader of its own.
class Reader {
public:
    Reader(QDate today, NoticeDates dates)
        : m_today(today)
        , m_dates(dates)
    {}

    NoticeReading read(QByteArray bytes);

private:
    void problem(const QString &place, const QString &message);
    void onlyFields(const QJsonObject &object, const QString &place, const QStringList &fields, const QString &what);
    std::optional<QDate> date(const QJsonObject &object, const QString &place, const QString &field, bool isDueDay);
    std::optional<QTime> time(const QJsonObject &object, const QString &place, const QString &field);
    NoticeBranches branches(const QJsonObject &object, const QString &place, bool isRequired);
    NoticeText text(const QJsonValue &value, const QString &place, int maxLength, bool isRequired);
    QString textProblem(const QString &text, int maxLength) const;
    void readSpecialDays(const QJsonValue &value);
    void readNotices(const QJsonValue &value);

    // The day that dates are measured against; it comes from the caller, so the result does not
    // depend on the clock.
    QDate m_today;
    NoticeDates m_dates;
    NoticeReading m_reading;
    // Problems beyond maxProblemsTold, counted but not kept. Added to the size of the problem list
    // it gives the number found so far, which readSpecialDays relies on.
    int m_problemsLeftOut = 0;
};

void Reader::problem(const QString &place, const QString &message)
{
    if (m_reading.problems.size() < maxProblemsTold)
        m_reading.problems.append({place, message});
    else
        ++m_problemsLeftOut;
}

// Makes an unknown field a problem, so that a misspelt optional field is not silently passed over.
// An empty place means the top level, where the key stands without a leading dot.
void Reader::onlyFields(const QJsonObject &object, const QString &place, const QStringList &fields, const QString &what)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!fields.contains(it.key())) {
            const QString at = place.isEmpty() ? it.key() : place + u'.' + it.key();
            problem(at, u"is not a field of %1 (%2)"_s.arg(what, fields.join(u", "_s)));
        }
    }
}

// Gives no date after reporting why, so callers need not report again. isDueDay marks a date that
// may be refused for lying in the past.
std::optional<QDate> Reader::date(const QJsonObject &object, const QString &place, const QString &field, bool isDueDay)
{
    const QString at = place + u'.' + field;
    const QJsonValue value = object.value(field);
    if (value.isUndefined()) {
        problem(at, u"is missing (a date, YYYY-MM-DD)"_s);
        return std::nullopt;
    }
    // Both checks are needed: the pattern fixes the number of digits, and isValid() refuses days
    // the calendar lacks. 2025-02-30 passes the first and fails the second.
    static const QRegularExpression form(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    const QString text = value.toString();
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!value.isString() || !form.match(text).hasMatch() || !date.isValid()) {
        problem(at, isNot(value, u"a date (YYYY-MM-DD)"_s));
        return std::nullopt;
    }
    const QDate yesterday = m_today.addDays(-1);
    // The limit itself is allowed: with 2025-03-10 as today, 2026-03-10 passes and 2026-03-11 is
    // refused.
    const QDate farthest = m_today.addYears(1);
    if (date > farthest) {
        problem(at, u"%1 is more than a year ahead (after %2)"_s.arg(text, farthest.toString(Qt::ISODate)));
        return std::nullopt;
    }
    // Yesterday itself still passes. Outside Publishing past days are accepted, so a document does
    // not turn bad merely because its days go by.
    if (isDueDay && m_dates == NoticeDates::Publishing && date < yesterday) {
        problem(at, u"%1 is before yesterday (%2)"_s.arg(text, yesterday.toString(Qt::ISODate)));
        return std::nullopt;
    }
    return date;
}

// Works as date() does: no value is returned once a problem has been reported.
std::optional<QTime> Reader::time(const QJsonObject &object, const QString &place, const QString &field)
{
    const QString at = place + u'.' + field;
    const QJsonValue value = object.value(field);
    if (value.isUndefined()) {
        problem(at, u"is missing (a time, HH:MM)"_s);
        return std::nullopt;
    }
    // The pattern refuses 9:00, which lacks a digit; 24:00 fits the pattern and is refused by
    // isValid().
    static const QRegularExpression form(u"^\\d{2}:\\d{2}$"_s);
    const QString text = value.toString();
    const QTime time = QTime::fromString(text, u"HH:mm"_s);
    if (!value.isString() || !form.match(text).hasMatch() || !time.isValid()) {
        problem(at, isNot(value, u"a time (HH:MM)"_s));
        return std::nullopt;
    }
    if (time.minute() % 15 != 0) {
        problem(at, u"%1 is not on the quarter hour"_s.arg(text));
        return std::nullopt;
    }
    // Both ends are allowed. latestHour must stay below 24, because QTime has no 24:00 and an
    // invalid time cannot serve as a limit.
    const QTime earliest(NoticeDocument::earliestHour, 0);
    const QTime latest(NoticeDocument::latestHour, 0);
    if (time < earliest || time > latest) {
        const bool isEarly = time < earliest;
        problem(at, u"%1 is %2 %3"_s.arg(text, isEarly ? u"before"_s : u"after"_s,
                                         (isEarly ? earliest : latest).toString(u"HH:mm"_s)));
        return std::nullopt;
    }
    return time;
}

// Falls back to both branches when the field is missing or wrong. Missing is a problem only when
// isRequired is set; a wrong value always is.
NoticeBranches Reader::branches(const QJsonObject &object, const QString &place, bool isRequired)
{
    const QJsonValue value = object.value(u"branch"_s);
    if (value.isUndefined()) {
        if (isRequired)
            problem(place + u".branch"_s, u"is missing (elsward, moorvliet or both)"_s);
        return NoticeBranches::Both;
    }
    const QString name = value.toString();
    if (value.isString() && name == u"elsward"_s)
        return NoticeBranches::Elsward;
    if (value.isString() && name == u"moorvliet"_s)
        return NoticeBranches::Moorvliet;
    // The name "both" comes here too and passes without a problem.
    if (!value.isString() || name != u"both"_s)
        problem(place + u".branch"_s, isNot(value, u"a branch (elsward, moorvliet or both)"_s));
    return NoticeBranches::Both;
}

// Gives the first thing wrong with the text, or an empty string when nothing is, so a text with
// several mistakes shows them one at a time.
QString Reader::textProblem(const QString &text, int maxLength) const
{
    if (text.trimmed().isEmpty())
        return u"is empty"_s;
    // The length counts code points: a character stored as a surrogate pair counts as one, where
    // size() would count two.
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() > maxLength)
        return u"is %1 characters long; at most %2"_s.arg(codePoints.size()).arg(maxLength);
    // Looks at the UTF-16 text itself, because toUcs4() has already put a replacement character
    // where a surrogate stood alone.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate() && !(c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()))
            return u"holds a broken character"_s;
        // Steps over the low half of a proper pair, which would otherwise be taken for a broken
        // character on the next turn.
        if (c.isHighSurrogate())
            ++i;
    }
    for (const uint codePoint : codePoints) {
        // Line breaks and tabs are control characters too, hence the advice to write on one line.
        if (QChar::category(char32_t(codePoint)) == QChar::Other_Control)
            return u"holds a control character (%1); write it on one line, as plain text"_s.arg(hex(codePoint));
        // Characters that turn the direction of what follows: they can make a text read otherwise than it is.
        if ((codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069))
            return u"holds a character that turns the writing direction (%1)"_s.arg(hex(codePoint));
    }
    if (text.contains(u'<') || text.contains(u'>'))
        return u"holds markup ('<' or '>'); write plain text"_s;
    // Matches any scheme followed by "://", and four schemes by their colon alone. The word
    // boundary keeps "hotel:" from matching as "tel:".
    static const QRegularExpression link(u"([a-z][a-z0-9+.-]*://|\\bwww\\.|\\b(mailto|tel|sms|whatsapp):)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = link.match(text); match.hasMatch())
        return u"holds a link (%1); the app shows no links"_s.arg(quoted(match.captured()));
    return {};
}

// Reads the languages separately: a mistake in one leaves its field empty and the other is still
// read. A missing value gives an empty text.
NoticeText Reader::text(const QJsonValue &value, const QString &place, int maxLength, bool isRequired)
{
    if (value.isUndefined()) {
        if (isRequired)
            problem(place, u"is missing (the text in nl, en or both)"_s);
        return {};
    }
    if (!value.isObject()) {
        problem(place, u"is not an object of texts by language ({\"nl\": \"…\", \"en\": \"…\"})"_s);
        return {};
    }
    const QJsonObject object = value.toObject();
    onlyFields(object, place, {u"nl"_s, u"en"_s}, u"a text (the app's languages)"_s);
    NoticeText text;
    for (const auto &[language, target] : {std::pair{u"nl"_s, &text.nl}, std::pair{u"en"_s, &text.en}}) {
        const QJsonValue entry = object.value(language);
        if (entry.isUndefined())
            continue;
        const QString at = place + u'.' + language;
        if (!entry.isString()) {
            problem(at, u"is not a text"_s);
            continue;
        }
        // Checks the text before it is trimmed: spaces at the ends are dropped, but a line break
        // there is still refused.
        if (const QString why = textProblem(entry.toString(), maxLength); !why.isEmpty()) {
            problem(at, why);
            continue;
        }
        *target = entry.toString().trimmed();
    }
    // Asks about the object, not the result: entries that were refused have been reported already.
    // An optional text may be left out, but not given as {}.
    if (object.isEmpty())
        problem(place, u"has no text (give nl, en or both)"_s);
    return text;
}

// Keeps a day only when its entry brought no new problem. A missing list is no mistake.
void Reader::readSpecialDays(const QJsonValue &value)
{
    if (value.isUndefined())
        return;
    if (!value.isArray()) {
        problem(u"special"_s, u"is not a list ([…])"_s);
        return;
    }
    const QJsonArray days = value.toArray();
    // Too long a list is still read through, so that mistakes in its entries are told in the same
    // pass.
    if (days.size() > NoticeDocument::maxSpecialDays)
        problem(u"special"_s, u"has %1 days; at most %2"_s.arg(days.size()).arg(NoticeDocument::maxSpecialDays));
    struct Taken {
        QDate date;
        NoticeBranches branches;
        qsizetype index;
    };
    // The dated days met so far, including those with mistakes, so that a clash with a faulty
    // entry is told as well.
    QList<Taken> taken;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const QString place = u"special[%1]"_s.arg(i);
        if (!days.at(i).isObject()) {
            problem(place, u"is not an object ({…})"_s);
            continue;
        }
        const QJsonObject entry = days.at(i).toObject();
        onlyFields(entry, place, {u"date"_s, u"branch"_s, u"closed"_s, u"open"_s, u"close"_s, u"reason"_s},
                   u"a special day"_s);
        // Compared again at the end of the entry. The sum is needed because the list stops growing
        // at 50: with 50 kept and 3 left out it is 53, and one more mistake makes it 54.
        const qsizetype before = m_reading.problems.size() + m_problemsLeftOut;
        SpecialDay day;
        // The member needs this-> because the new variable of the same name hides it.
        const std::optional<QDate> date = this->date(entry, place, u"date"_s, true);
        day.branches = branches(entry, place, true);
        const QJsonValue closed = entry.value(u"closed"_s);
        if (!closed.isUndefined() && !closed.isBool())
            problem(place + u".closed"_s, u"is not true or false"_s);
        else if (closed.isBool() && !closed.toBool())
            problem(place + u".closed"_s, u"is false; leave it out for a day with opening hours"_s);
        // A value that is not a boolean reads as false here. As closed is then not undefined, the
        // hours below are skipped and the entry gets no second complaint about them.
        day.isClosed = closed.toBool();
        if (day.isClosed) {
            for (const QString &field : {u"open"_s, u"close"_s}) {
                if (entry.contains(field))
                    problem(place + u'.' + field, u"is given for a closed day"_s);
            }
        } else if (!entry.contains(u"open"_s) && !entry.contains(u"close"_s) && closed.isUndefined()) {
            // One message for an entry with neither form, instead of two about missing times.
            problem(place, u"needs \"closed\": true, or \"open\" and \"close\""_s);
        } else if (closed.isUndefined()) {
            // With only one of the two given, time() reports the other as missing.
            const std::optional<QTime> opens = time(entry, place, u"open"_s);
            const std::optional<QTime> closes = time(entry, place, u"close"_s);
            // Equal times are refused as well: a day from 10:00 to 10:00 would never be open.
            if (opens && closes && *closes <= *opens) {
                problem(place + u".close"_s, u"%1 is not after the opening time, %2"_s.arg(
                                                 closes->toString(u"HH:mm"_s), opens->toString(u"HH:mm"_s)));
            }
            day.opens = opens.value_or(QTime());
            day.closes = closes.value_or(QTime());
        }
        day.reason = text(entry.value(u"reason"_s), place + u".reason"_s, NoticeDocument::maxReasonLength, false);
        // Without a date the day cannot be compared with others, and date() has already reported
        // why. The reason is read before this, so its mistakes are still told.
        if (!date)
            continue;
        day.date = *date;
        for (const Taken &other : std::as_const(taken)) {
            // The same date may be given once for each branch, but a day for both branches clashes
            // with any other on that date.
            const bool overlaps = day.branches == NoticeBranches::Both || other.branches == NoticeBranches::Both ||
                                  day.branches == other.branches;
            if (other.date == day.date && overlaps) {
                problem(place,
                        u"%1 is given already, in special[%2]"_s.arg(day.date.toString(Qt::ISODate)).arg(other.index));
                // One clash is enough: an entry is reported against the earliest day it overlaps.
                break;
            }
        }
        taken.append({day.date, day.branches, i});
        if (m_reading.problems.size() + m_problemsLeftOut == before)
            m_reading.document.specialDays.append(day);
    }
}

// Unlike readSpecialDays, appends a notice even after a mistake in it; readNoticeDocument empties
// the document when the reading is not good.
void Reader::readNotices(const QJsonValue &value)
{
    if (value.isUndefined())
        return;
    if (!value.isArray()) {
        problem(u"notices"_s, u"is not a list ([…])"_s);
        return;
    }
    const QJsonArray notices = value.toArray();
    if (notices.size() > NoticeDocument::maxNotices)
        problem(u"notices"_s, u"has %1 notices; at most %2"_s.arg(notices.size()).arg(NoticeDocument::maxNotices));
    for (qsizetype i = 0; i < notices.size(); ++i) {
        const QString place = u"notices[%1]"_s.arg(i);
        if (!notices.at(i).isObject()) {
            problem(place, u"is not an object ({…})"_s);
            continue;
        }
        const QJsonObject entry = notices.at(i).toObject();
        onlyFields(entry, place, {u"text"_s, u"first"_s, u"last"_s, u"branch"_s}, u"a notice"_s);
        ShopNotice notice;
        notice.text = text(entry.value(u"text"_s), place + u".text"_s, NoticeDocument::maxNoticeLength, true);
        // A notice that runs already keeps its first day in the past; its last day says whether it is a leftover.
        const std::optional<QDate> first = date(entry, place, u"first"_s, false);
        const std::optional<QDate> last = date(entry, place, u"last"_s, true);
        notice.branches = branches(entry, place, false);
        // The same first and last day is allowed and makes a notice of one day.
        if (first && last && *last < *first) {
            problem(place + u".last"_s,
                    u"%1 is before the first day, %2"_s.arg(last->toString(Qt::ISODate), first->toString(Qt::ISODate)));
        }
        notice.first = first.value_or(QDate());
        notice.last = last.value_or(QDate());
        m_reading.document.notices.append(notice);
    }
}

// Runs once per Reader. The checks go from the whole to the parts, and an early return leaves just
// the one problem, as nothing inside could be read reliably.
NoticeReading Reader::read(QByteArray bytes)
{
    if (bytes.size() > NoticeDocument::maxBytes) {
        problem(
            {},
            u"the document is %1 bytes long; at most %2 (64 KiB)"_s.arg(bytes.size()).arg(NoticeDocument::maxBytes));
        return m_reading;
    }
    // Editors on Windows may start the file with a byte order mark, which JSON does not allow.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset counts from after the byte order mark, which has been removed from bytes, so
        // the first line's columns are not shifted by three.
        problem({},
                u"the document is not JSON: %1 at %2"_s.arg(error.errorString(), lineAndColumn(bytes, error.offset)));
        return m_reading;
    }
    if (!json.isObject()) {
        problem({}, u"the document is not a JSON object ({…})"_s);
        return m_reading;
    }
    const QJsonObject root = json.object();
    const QJsonValue version = root.value(u"version"_s);
    if (version.isUndefined()) {
        problem(u"version"_s, u"is missing; write \"version\": %1"_s.arg(NoticeDocument::formatVersion));
        return m_reading;
    }
    // Compared as a double, since that is how a JSON number is read here: a fraction such as 1.5
    // is refused instead of being rounded to a version.
    if (!version.isDouble() || version.toDouble() != NoticeDocument::formatVersion) {
        // Another version may hold other fields: nothing more is read.
        problem(u"version"_s, u"is %1; this app reads version %2"_s
                                  .arg(version.isDouble() ? QString::number(version.toDouble()) : u"not a number"_s)
                                  .arg(NoticeDocument::formatVersion));
        return m_reading;
    }
    onlyFields(root, {}, {u"version"_s, u"special"_s, u"notices"_s}, u"the document"_s);
    readSpecialDays(root.value(u"special"_s));
    readNotices(root.value(u"notices"_s));
    // Appended directly, because problem() would only count it as left out: the list is full by
    // now. 53 problems give 50 entries and "and 3 more problems".
    if (m_problemsLeftOut > 0)
        m_reading.problems.append({{}, u"and %1 more problems"_s.arg(m_problemsLeftOut)});
    return m_reading;
}

} // namespace

// Any language but nl asks for English. When the wanted text is empty the other stands in, so the
// result is empty only if both are.
QString NoticeText::in(QStringView language) const
{
    const QString &wanted = language == u"nl" ? nl : en;
    const QString &other = language == u"nl" ? en : nl;
    return wanted.isEmpty() ? other : wanted;
}

// Messages start with a verb so that they read on from the place: "special[0].open: is given for a
// closed day".
QString NoticeProblem::toString() const
{
    return place.isEmpty() ? message : place + u": "_s + message;
}

// Empties the document when there is something wrong, so that a half-read one cannot be shown by
// mistake; the problems stay.
NoticeReading readNoticeDocument(const QByteArray &bytes, QDate today, NoticeDates dates)
{
    NoticeReading reading = Reader(today, dates).read(bytes);
    if (!reading.isGood())
        reading.document = {};
    return reading;
}

NoticeReading readNoticeFile(const QString &path, QDate today, NoticeDates dates)
{
    const auto refused = [](const QString &why) {
        NoticeReading reading;
        reading.problems.append({{}, why});
        return reading;
    };
    // Whatever the name leads to: a pipe or a device would be read without end, or wait for ever.
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone is refused here.
    if (!info.exists())
        return refused(u"there is no such file"_s);
    if (!info.isFile())
        return refused(u"it is not a regular file"_s);
    // Refuses a large file before any of it is read into memory.
    if (info.size() > NoticeDocument::maxBytes) {
        return refused(
            u"the document is %1 bytes long; at most %2 (64 KiB)"_s.arg(info.size()).arg(NoticeDocument::maxBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(u"it cannot be read: %1"_s.arg(file.errorString()));
    // One byte beyond the limit tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(NoticeDocument::maxBytes + 1);
    // A failed read can return only part of the file, which would otherwise be reported as bad
    // JSON.
    if (file.error() != QFileDevice::NoError)
        return refused(u"it cannot be read: %1"_s.arg(file.errorString()));
    // A file that grew arrives with one byte more than maxBytes, and Reader::read refuses it for
    // its size.
    return readNoticeDocument(bytes, today, dates);
}
