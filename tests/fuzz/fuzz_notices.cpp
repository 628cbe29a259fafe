// Fuzzes the reader of the shop's document, which comes from the network: whatever the bytes, it answers, and what
// it takes keeps every rule of the document; what the shop's check takes the app takes too.
#include "fuzz_check.h"
#include "services/notice_document.h"

#include <cstddef>
#include <cstdint>

using fuzz::require;

namespace {

// Each input is read twice against one fixed date, first with the default date handling and then
// with `NoticeDates::Publishing`. The first reading must be consistent in itself, and a document
// it takes is checked again by `keepsTheRules`, which works on the parsed result and not on the
// bytes. The second reading is then compared with the first. Because the date does not come from
// the clock, an input that fails once can be replayed on another day.
const QDate today(2026, 12, 16);

bool isPlain(const QString &text, int maxLength)
{
    // Length is counted in code points: a character outside the BMP is one here but two in
    // `QString::size()`.
    return !text.trimmed().isEmpty() && text.toUcs4().size() <= maxLength && !text.contains(u'<') &&
           !text.contains(u'>') && !text.contains(u'\n');
}

bool keepsTheRules(const NoticeDocument &document)
{
    if (document.specialDays.size() > NoticeDocument::maxSpecialDays ||
        document.notices.size() > NoticeDocument::maxNotices)
        return false;
    for (qsizetype i = 0; i < document.specialDays.size(); ++i) {
        const SpecialDay &day = document.specialDays.at(i);
        // The last day taken is 2027-12-16; past dates pass.
        if (!day.date.isValid() || day.date > today.addYears(1))
            return false;
        if (!day.isClosed) {
            const QTime earliest(NoticeDocument::earliestHour, 0);
            const QTime latest(NoticeDocument::latestHour, 0);
            // Both times lie on a quarter of an hour, so 09:15 passes and 09:20 does not.
            if (!day.opens.isValid() || !day.closes.isValid() || day.closes <= day.opens || day.opens < earliest ||
                day.closes > latest || day.opens.minute() % 15 != 0 || day.closes.minute() % 15 != 0)
                return false;
        }
        for (const QString *reason : {&day.reason.nl, &day.reason.en}) {
            if (!reason->isEmpty() && !isPlain(*reason, NoticeDocument::maxReasonLength))
                return false;
        }
        // Comparing only with earlier entries meets each pair once.
        for (qsizetype j = 0; j < i; ++j) {
            const SpecialDay &other = document.specialDays.at(j);
            // `Both` clashes with whatever else is on that date, while two different single
            // branches may share it.
            const bool overlaps = day.branches == NoticeBranches::Both || other.branches == NoticeBranches::Both ||
                                  day.branches == other.branches;
            if (other.date == day.date && overlaps)
                return false;
        }
    }
    for (const ShopNotice &notice : document.notices) {
        // Equal dates pass, as a notice of one day.
        if (notice.text.isEmpty() || !notice.first.isValid() || !notice.last.isValid() || notice.last < notice.first)
            return false;
        for (const QString *text : {&notice.text.nl, &notice.text.en}) {
            if (!text->isEmpty() && !isPlain(*text, NoticeDocument::maxNoticeLength))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const NoticeReading reading = readNoticeDocument(bytes, today);
    require(reading.isGood() == reading.problems.isEmpty(), "good exactly when no problem was found");
    require(reading.isGood() || reading.document.isEmpty(), "a refused document is refused whole");
    require(!reading.isGood() || keepsTheRules(reading.document), "what is taken keeps the rules", bytes.toStdString());
    for (const NoticeProblem &problem : reading.problems)
        require(!problem.message.isEmpty(), "every problem says what it is");
    const NoticeReading published = readNoticeDocument(bytes, today, NoticeDates::Publishing);
    // This holds one way only: the app may take a document that publishing refuses.
    require(!published.isGood() || reading.isGood(), "what the shop's check takes, the app takes");
    require(published.isGood() || !published.problems.isEmpty(), "a refusal names a problem");
    return 0;
}
