#include "app/shared/notice_board.h"
#include "services/shop_notices.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime shopTime(const QString &text)
{
    return ShopClock::parseShopTime(text).value_or(QDateTime());
}

/// Two notices: one for Moorvliet from 20 to 22 December in both languages, one for both branches on 22 December
/// in Dutch only.
NoticeDocument twoNotices()
{
    return {{},
            {{{u"Moorvliet is dicht."_s, u"Moorvliet is closed."_s},
              QDate(2026, 12, 20),
              QDate(2026, 12, 22),
              NoticeBranches::Moorvliet},
             {{u"Kerstmarkt in Elsward."_s, {}}, QDate(2026, 12, 22), QDate(2026, 12, 22), NoticeBranches::Both}}};
}

} // namespace

/// The notices the cards show: those of the shop's day, in the language in effect, kept true at midnight and when
/// the document changes.
class TestNoticeBoard : public QObject {
    Q_OBJECT

private slots:
    void shownFromFirstToLastDay();
    void headingsAndTexts();
    void followsMidnightAndTheDocument();
};

void TestNoticeBoard::shownFromFirstToLastDay()
{
    const NoticeDocument document = twoNotices();
    QVERIFY(NoticeBoard::shownOn(document, QDate(2026, 12, 19)).isEmpty());
    QCOMPARE(NoticeBoard::shownOn(document, QDate(2026, 12, 20)).size(), 1);
    const QList<ShownNotice> both = NoticeBoard::shownOn(document, QDate(2026, 12, 22));
    QCOMPARE(both.size(), 2);
    // In the document's order.
    QCOMPARE(both.first().branches, NoticeBranches::Moorvliet);
    QVERIFY(NoticeBoard::shownOn(document, QDate(2026, 12, 23)).isEmpty());
    QVERIFY(NoticeBoard::shownOn({}, QDate(2026, 12, 22)).isEmpty());
}

void TestNoticeBoard::headingsAndTexts()
{
    const QList<ShownNotice> shown = NoticeBoard::shownOn(twoNotices(), QDate(2026, 12, 22));
    QCOMPARE(NoticeBoard::heading(shown.at(0), u"en_GB"_s), u"Notice for Moorvliet"_s);
    QCOMPARE(NoticeBoard::heading(shown.at(0), u"nl_NL"_s), u"Mededeling voor Moorvliet"_s);
    QCOMPARE(NoticeBoard::heading(shown.at(1), u"en_GB"_s), u"Notice"_s);
    QCOMPARE(NoticeBoard::heading(shown.at(1), u"nl_NL"_s), u"Mededeling"_s);
    QCOMPARE(NoticeBoard::text(shown.at(0), u"en_GB"_s), u"Moorvliet is closed."_s);
    QCOMPARE(NoticeBoard::text(shown.at(0), u"nl_NL"_s), u"Moorvliet is dicht."_s);
    // Missing in English: the Dutch text.
    QCOMPARE(NoticeBoard::text(shown.at(1), u"en_GB"_s), u"Kerstmarkt in Elsward."_s);
}

void TestNoticeBoard::followsMidnightAndTheDocument()
{
    qint64 elapsed = 0;
    const auto clock =
        std::make_shared<StartedShopClock>(shopTime(u"2026-12-22T23:59"_s), [&elapsed] { return elapsed; });
    ShopNotices notices;
    NoticeBoard board(notices, clock);
    QVERIFY(board.notices().isEmpty());
    QSignalSpy changed(&board, &NoticeBoard::changed);
    notices.setDocument(twoNotices());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(board.notices().size(), 2);
    QCOMPARE(board.shown().size(), 2);
    // A minute to midnight, when both notices end.
    QCOMPARE(board.nextCheckMs(), 60000);
    elapsed = 60000;
    board.refresh();
    QCOMPARE(changed.size(), 2);
    QVERIFY(board.notices().isEmpty());
    // The whole next day to wait, a minute at a time; nothing changed, nothing said.
    QCOMPARE(board.nextCheckMs(), ShopClockTimer::maxWaitMs);
    board.refresh();
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(TestNoticeBoard)
#include "tst_notice_board.moc"
