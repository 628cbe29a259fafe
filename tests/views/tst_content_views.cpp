#include "app_info.h"
#include "fake_channel.h"
#include "quick_fixture.h"
#include "services/shop_notices.h"
#include "test_display.h"
#include "theme/current_theme.h"
#include "theme/look.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The object names of the visible children of a content column, top to bottom, leaving out plain gaps.
QStringList piecesOf(QQuickItem *column)
{
    QStringList names;
    for (QQuickItem *child : column->childItems()) {
        if (child->isVisible() && !child->objectName().isEmpty())
            names.append(child->objectName());
    }
    return names;
}

/// The height of the last visible child of a column when it is a plain gap, else 0.
double gapAtTheEnd(QQuickItem *column)
{
    const QList<QQuickItem *> children = column->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->objectName() == u"gapUnderAbout"_s ? (*it)->height() : 0;
    }
    return 0;
}

} // namespace

/// Tests of the Home, Work and Company screens as drawn: one column below 950, two from 950; the opening
/// hours; the About page; and what the contact buttons do when an address cannot be opened.
class TestContentViews : public QObject {
    Q_OBJECT

private slots:
    void init();
    void columnsFollowTheWidth_data();
    void columnsFollowTheWidth();
    void openingHoursInDutch();
    void dayNamesClearTheSeparator_data();
    void dayNamesClearTheSeparator();
    void branchesStackAlikeInEveryLanguage();
    void rowsLineUpSideBySide_data();
    void rowsLineUpSideBySide();
    void closedDayReadsAsClosed();
    void specialDaysFromMidnight();
    void noticeCardsFollowTheDay_data();
    void noticeCardsFollowTheDay();
    void statusFollowsTheClock();
    void todayMovesAtMidnight();
    void routeOpensTheMap();
    void aboutPageOpensAndCloses();
    void failedCallIsLogged();
    void failedWhatsAppIsAnUncaughtError();
    void contactButtonIsAnElevatedButton_data();
    void contactButtonIsAnElevatedButton();
    void aboutLogoHasRoundCorners();
    void developerLinkSitsOnAFlatCard();
    void aboutPageIsRead();
    void screensDrawNoRipple_data();
    void screensDrawNoRipple();
    void contactRowBreaksTwoByTwo_data();
    void contactRowBreaksTwoByTwo();
    void contactIconsAreSquare_data();
    void contactIconsAreSquare();
    void versionButtonTakesTheThemeOfTheContactButtons_data();
    void versionButtonTakesTheThemeOfTheContactButtons();
    void cardsClearTheScrollBar_data();
    void cardsClearTheScrollBar();

private:
    FakeChannel m_channel;
};

void TestContentViews::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    m_channel.calls.clear();
    m_channel.services = {u"url_launcher"_s};
    m_channel.failing = {u"url_launcher.launch"_s};
}

namespace {

QString statusOf(QQuickItem *branch)
{
    return QuickFixture::findItem(branch, u"openingStatus"_s)->property("text").toString();
}

/// The rows of a branch whose day name is drawn bold.
QList<int> boldRows(QQuickItem *branch)
{
    QList<int> rows;
    const QList<QQuickItem *> days = QuickFixture::findItems(branch, u"dayRow"_s);
    for (int i = 0; i < days.size(); ++i) {
        if (QuickFixture::findItem(days.at(i), u"dayName"_s)->property("font").value<QFont>().weight() == 700)
            rows.append(i);
    }
    return rows;
}

/// The Material shell's theme, or the Apple shells' toolkit default, as the app starter selects it for the look.
CurrentTheme::Kind kindOf(Platform platform)
{
    switch (platform) {
    case Platform::IOS:
        return CurrentTheme::Kind::Ios;
    case Platform::MacOS:
        return CurrentTheme::Kind::Mac;
    default:
        return CurrentTheme::Kind::Material;
    }
}

/// A scene in `platform`'s look, with the theme its shell would select.
std::unique_ptr<QuickFixture> sceneInLook(Platform platform, QSize size, bool dark = false,
                                          const QString &locale = u"en_GB"_s)
{
    auto scene = std::make_unique<QuickFixture>(size, locale, optionsForLook(platform));
    scene->session().theme().select(kindOf(platform), dark);
    return scene;
}

QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

/// The vertical scroll bar of a scroll view.
QQuickItem *scrollBarOf(QQuickItem *view)
{
    for (QQuickItem *child : view->childItems()) {
        if (child->inherits("QQuickScrollBar"))
            return child;
    }
    return nullptr;
}

} // namespace

void TestContentViews::columnsFollowTheWidth_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("side");
    QTest::addColumn<bool>("sideBelow");

    const QStringList homeMain{u"homeHeader"_s, u"introCard"_s, u"orderCard"_s, u"peopleCard"_s, u"addressCard"_s};
    const QStringList homeSide{u"HomeImages"_s, u"HomeFooterImages"_s};
    QTest::newRow("home 949") << u"AppScreen1"_s << 949 << homeMain << homeSide << true;
    QTest::newRow("home 950") << u"AppScreen1"_s << 950 << homeMain << homeSide << false;

    const QStringList workMain{u"workHeader"_s, u"workIntroCard"_s, u"contactCard"_s};
    const QStringList workSide{u"dagbestedingCard"_s, u"werkplekCard"_s, u"leerplekCard"_s, u"addressCard"_s};
    QTest::newRow("work 949") << u"AppScreen3"_s << 949 << workMain << workSide << true;
    QTest::newRow("work 950") << u"AppScreen3"_s << 950 << workMain << workSide << false;

    const QStringList companyMain{u"companyHeader"_s, u"storyCard"_s};
    const QStringList companySide{u"addressCard"_s, u"openingHoursCard"_s, u"AboutThisAppButton"_s};
    QTest::newRow("company 949") << u"AppScreen4"_s << 949 << companyMain
                                 << (companySide + QStringList{u"gapUnderAbout"_s}) << true;
    QTest::newRow("company 950") << u"AppScreen4"_s << 950 << companyMain << companySide << false;
}

void TestContentViews::columnsFollowTheWidth()
{
    QFETCH(QString, screen);
    QFETCH(int, width);
    QFETCH(QStringList, main);
    QFETCH(QStringList, side);
    QFETCH(bool, sideBelow);

    QuickFixture scene(QSize(width, 500));
    QVERIFY(scene.load(screen));
    QQuickItem *mainColumn = scene.find(u"mainColumn"_s);
    QQuickItem *sideColumn = scene.find(u"sideColumn"_s);
    QVERIFY(mainColumn && sideColumn);
    QCOMPARE(piecesOf(mainColumn), main);
    QCOMPARE(piecesOf(sideColumn), side);
    // The columns fill the page but for the room kept for its scroll bar.
    QQuickItem *bar = scrollBarOf(mainColumn->parentItem()->parentItem());
    QVERIFY(bar);
    const double inside = width - LayoutLook::scrollBarGutter(bar->width(), CardLook{}.margin);
    if (sideBelow) {
        // One column: the side pieces follow the last main piece.
        QCOMPARE(sideColumn->x(), 0.0);
        QCOMPARE(sideColumn->y(), mainColumn->height());
        QCOMPARE(mainColumn->width(), inside);
    } else {
        // Two equally wide columns, both starting at the top.
        QCOMPARE(sideColumn->y(), 0.0);
        QCOMPARE(sideColumn->x(), mainColumn->width());
        QCOMPARE(mainColumn->width(), inside / 2);
        QCOMPARE(sideColumn->width(), inside / 2);
    }
    // Every piece is shown once, whichever the width.
    for (const QString &name : main + side)
        QCOMPARE(QuickFixture::findItems(scene.window().contentItem(), name).size(), 1);
    QCOMPARE(QuickFixture::findItems(mainColumn, u"OrderFlowersButton"_s).size(), screen == u"AppScreen1"_s ? 1 : 0);
    if (screen == u"AppScreen4"_s)
        QCOMPARE(gapAtTheEnd(sideColumn), sideBelow ? 5.0 : 0.0);
    // The page scrolls when the content is taller than the window.
    QVERIFY(scene.find(QStringLiteral("Screen%1Content").arg(screen.back()))->property("contentHeight").toDouble() >
            500);
}

void TestContentViews::openingHoursInDutch()
{
    QuickFixture scene(QSize(1280, 900), u"nl_NL"_s);
    QVERIFY(scene.load(u"OpeningHours"_s));
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    QVERIFY(elsward && moorvliet);
    QCOMPARE(elsward->width(), moorvliet->width());
    QCOMPARE(moorvliet->x(), elsward->width());

    // The texts of a row, without the empty text of the button under them.
    const auto rowTexts = [](QQuickItem *row) {
        QStringList texts = QuickFixture::texts(row);
        texts.removeAll(QString());
        return texts;
    };
    const QList<QQuickItem *> elswardRows = QuickFixture::findItems(elsward, u"dayRow"_s);
    const QList<QQuickItem *> moorvlietRows = QuickFixture::findItems(moorvliet, u"dayRow"_s);
    QCOMPARE(elswardRows.size(), 7);
    QCOMPARE(moorvlietRows.size(), 7);
    QCOMPARE(rowTexts(elswardRows.first()), (QStringList{u"Maandag"_s, u" : "_s, u"13:00 tot 18:00"_s}));
    QCOMPARE(rowTexts(elswardRows.last()), (QStringList{u"Zondag"_s, u" : "_s, u"GESLOTEN"_s}));
    for (int day : {0, 1, 6})
        QCOMPARE(rowTexts(moorvlietRows.at(day)).last(), u"GESLOTEN"_s);
    QCOMPARE(QuickFixture::findItem(elsward, u"branchHeading"_s)->property("text").toString(), u"Elsward"_s);
    // The day names stand in boxes of one width, so the hours line up.
    QCOMPARE(QuickFixture::findItem(elswardRows.first(), u"dayName"_s)->width(), 75.0);

    // Rows are ten apart, and a tap changes nothing.
    QCOMPARE(elswardRows.at(1)->y() - (elswardRows.at(0)->y() + elswardRows.at(0)->height()), 10.0);
    const QStringList before = QuickFixture::texts(scene.window().contentItem());
    scene.click(elswardRows.first());
    QCOMPARE(QuickFixture::texts(scene.window().contentItem()), before);

    // The headings are not translated; the days are.
    scene.changeLocale(u"en_GB"_s);
    QCOMPARE(rowTexts(elswardRows.first()).first(), u"Monday"_s);
    QCOMPARE(QuickFixture::findItem(elsward, u"branchHeading"_s)->property("text").toString(), u"Elsward"_s);
}

void TestContentViews::dayNamesClearTheSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << u"en_GB"_s;
    QTest::newRow("nl_NL") << u"nl_NL"_s;
}

void TestContentViews::dayNamesClearTheSeparator()
{
    QFETCH(QString, locale);
    // Body Small is sized from the window at start: a wide window draws the day names large.
    QuickFixture scene(QSize(1500, 900), locale);
    QVERIFY(scene.load(u"OpeningHours"_s));
    QList<QQuickItem *> names = QuickFixture::findItems(scene.find(u"OpeningHoursElsward"_s), u"dayName"_s);
    names += QuickFixture::findItems(scene.find(u"OpeningHoursMoorvliet"_s), u"dayName"_s);
    QCOMPARE(names.size(), 14);
    double widest = 0;
    for (QQuickItem *name : names) {
        // Every name, drawn bold as today's row draws it, fits its box.
        QFont bold = name->property("font").value<QFont>();
        bold.setWeight(QFont::Bold);
        widest = std::max(widest, QFontMetricsF(bold).horizontalAdvance(name->property("text").toString()));
        QVERIFY2(name->property("contentWidth").toDouble() <= name->width(),
                 qPrintable(name->property("text").toString()));
        QCOMPARE(name->width(), names.first()->width());
    }
    QVERIFY(names.first()->width() >= widest);
    QVERIFY(names.first()->width() >= 75);
}

void TestContentViews::branchesStackAlikeInEveryLanguage()
{
    // English rows are wider than Dutch ones; the branches still stack at the same widths in both languages, side
    // by side wherever the rows of both fit.
    QuickFixture scene(QSize(1280, 900));
    QQuickItem *hours = scene.load(u"OpeningHours"_s);
    QVERIFY(hours);
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    QStringList problems;
    const auto arrangement = [&]() -> QList<int> {
        QList<int> columns;
        for (int width = 300; width <= 700; width += 5) {
            scene.resize(QSize(width, 900));
            columns.append(hours->property("columns").toInt());
            if (elsward->width() != moorvliet->width())
                problems.append(u"unequal columns at %1"_s.arg(width));
            // Side by side, every row fits its column.
            if (columns.last() == 2) {
                for (QQuickItem *branch : {elsward, moorvliet}) {
                    for (QQuickItem *row : QuickFixture::findItems(branch, u"dayRow"_s)) {
                        if (row->width() > branch->width())
                            problems.append(u"a row overflows at %1"_s.arg(width));
                    }
                }
            }
        }
        return columns;
    };
    const QList<int> english = arrangement();
    scene.changeLocale(u"nl_NL"_s);
    const QList<int> dutch = arrangement();
    QCOMPARE(dutch, english);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u", "_s)));
    QCOMPARE(english.first(), 1);
    QCOMPARE(english.last(), 2);
}

void TestContentViews::rowsLineUpSideBySide_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("locale");
    for (const auto &[name, platform] : {std::pair{"material", Platform::Linux}, std::pair{"ios", Platform::IOS},
                                         std::pair{"macos", Platform::MacOS}}) {
        for (const QString &locale : {u"en_GB"_s, u"nl_NL"_s})
            QTest::addRow("%s %s", name, qPrintable(locale)) << platform << locale;
    }
}

void TestContentViews::rowsLineUpSideBySide()
{
    // Christmas Day: Elsward's status line is shorter than Moorvliet's, which wraps at some widths.
    QFETCH(Platform, platform);
    QFETCH(QString, locale);
    QuickFixture scene(QSize(1280, 900), locale, optionsForLook(platform));
    QVERIFY(scene.startShopClockAt(u"2026-12-25T08:00"_s));
    QQuickItem *hours = scene.load(u"OpeningHours"_s);
    QVERIFY(hours);
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    const double gap = scene.session().look().layout().branchGap;
    QCOMPARE(gap, 16.0);
    QStringList problems;
    int sideBySide = 0;
    int unevenStatus = 0;
    for (int width = 300; width <= 900; width += 4) {
        scene.resize(QSize(width, 900));
        if (hours->property("columns").toInt() != 2)
            continue;
        ++sideBySide;
        const QList<QQuickItem *> left = QuickFixture::findItems(elsward, u"dayRow"_s);
        const QList<QQuickItem *> right = QuickFixture::findItems(moorvliet, u"dayRow"_s);
        double widest = 0;
        for (int row = 0; row < 7; ++row) {
            const QRectF a = left.at(row)->mapRectToItem(hours, QRectF(0, 0, left.at(row)->width(), 1));
            const QRectF b = right.at(row)->mapRectToItem(hours, QRectF(0, 0, right.at(row)->width(), 1));
            widest = std::max(widest, a.right());
            if (a.top() != b.top())
                problems.append(u"row %1 at %2: %3 against %4"_s.arg(row).arg(width).arg(a.top()).arg(b.top()));
        }
        if (moorvliet->x() - widest < gap)
            problems.append(u"%1 apart at %2"_s.arg(moorvliet->x() - widest).arg(width));
        const auto lines = [](QQuickItem *branch) {
            return QuickFixture::findItem(branch, u"openingStatus"_s)->property("lineCount").toInt();
        };
        if (lines(elsward) != lines(moorvliet))
            ++unevenStatus;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    QVERIFY(sideBySide > 0);
    QVERIFY(unevenStatus > 0);
    // The time and its "pm" stay together.
    QVERIFY(QuickFixture::findItem(moorvliet, u"openingStatus"_s)
                ->property("text")
                .toString()
                .contains(locale == u"en_GB"_s ? u"9:30\u00A0am"_s : u"09:30"_s));
}

void TestContentViews::closedDayReadsAsClosed()
{
    QuickFixture scene(QSize(1280, 900));
    QVERIFY(scene.startShopClockAt(u"2026-12-25T23:59"_s, 50));
    QVERIFY(scene.load(u"OpeningHours"_s));
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    const auto row = [](QQuickItem *branch, int day) { return QuickFixture::findItems(branch, u"dayRow"_s).at(day); };
    const auto hoursOf = [](QQuickItem *dayRow) {
        return QuickFixture::findItem(dayRow, u"dayHours"_s)->property("text").toString();
    };
    // Christmas Day, a Friday: today's row, bold, says the day is closed and what day it is.
    for (QQuickItem *branch : {elsward, moorvliet}) {
        QCOMPARE(boldRows(branch), QList<int>{4});
        QCOMPARE(hoursOf(row(branch, 4)), u"CLOSED · Christmas Day"_s);
        QCOMPARE(row(branch, 4)->property("name").toString(), u"Friday: CLOSED · Christmas Day, today"_s);
        // A screen reader hears the dot as a pause.
        QCOMPARE(QAccessible::queryAccessibleInterface(row(branch, 4))->text(QAccessible::Name),
                 u"Friday: CLOSED, Christmas Day, today"_s);
        QCOMPARE(hoursOf(row(branch, 3)), u"09:%1 am to 6:00 pm"_s.arg(branch == elsward ? u"00"_s : u"30"_s));
    }
    scene.changeLocale(u"nl_NL"_s);
    QCOMPARE(hoursOf(row(elsward, 4)), u"GESLOTEN · Eerste kerstdag"_s);
    QCOMPARE(row(moorvliet, 4)->property("name").toString(), u"Vrijdag: GESLOTEN · Eerste kerstdag, vandaag"_s);
    QCOMPARE(hoursOf(row(elsward, 5)), u"10:00 tot 17:00"_s);

    // Past midnight Boxing Day takes today's row; Friday's says its week's hours again.
    scene.advance(10000);
    QCOMPARE(boldRows(elsward), QList<int>{5});
    QCOMPARE(hoursOf(row(elsward, 5)), u"GESLOTEN · Tweede kerstdag"_s);
    QCOMPARE(hoursOf(row(elsward, 4)), u"09:00 tot 18:00"_s);
}

namespace {

QStringList specialDayTexts(QQuickItem *branch)
{
    QStringList texts;
    QQuickItem *list = QuickFixture::findItem(branch, u"specialDays"_s);
    if (!list || !list->isVisible())
        return texts;
    for (QQuickItem *day : QuickFixture::findItems(list, u"specialDay"_s))
        texts.append(day->property("text").toString().replace(QChar(0x00A0), u' '));
    return texts;
}

/// Christmas Eve's short hours at both branches, a closed day at Moorvliet within two weeks and one beyond.
NoticeDocument christmasDocument()
{
    return {{{QDate(2026, 12, 24),
              NoticeBranches::Both,
              false,
              QTime(9, 0),
              QTime(15, 0),
              {u"Kerstavond"_s, u"Christmas Eve"_s}},
             {QDate(2026, 12, 30), NoticeBranches::Moorvliet, true, {}, {}, {u"Inventarisatie"_s, u"Stock-taking"_s}},
             {QDate(2027, 1, 7), NoticeBranches::Moorvliet, true, {}, {}, {}}},
            {}};
}

} // namespace

void TestContentViews::specialDaysFromMidnight()
{
    QuickFixture scene(QSize(1280, 900));
    QVERIFY(scene.startShopClockAt(u"2026-12-23T23:59"_s, 30));
    scene.session().notices().setDocument(christmasDocument());
    QVERIFY(scene.load(u"OpeningHours"_s));
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    const auto todayRow = [](QQuickItem *branch) {
        return QuickFixture::findItems(branch, u"dayRow"_s).at(boldRows(branch).value(0));
    };
    const auto hoursOf = [](QQuickItem *row) {
        return QuickFixture::findItem(row, u"dayHours"_s)->property("text").toString().replace(QChar(0x00A0), u' ');
    };
    // Wednesday night: tomorrow's short day ahead, and the list of the next fourteen days.
    QCOMPARE(statusOf(elsward), u"Closed · opens tomorrow at 9:00\u00A0am"_s);
    QCOMPARE(hoursOf(todayRow(elsward)), u"09:00 am to 6:00 pm"_s);
    QCOMPARE(specialDayTexts(elsward), QStringList{u"Thu 24 Dec: 09:00 am to 3:00 pm · Christmas Eve"_s});
    QCOMPARE(specialDayTexts(moorvliet), (QStringList{u"Thu 24 Dec: 09:00 am to 3:00 pm · Christmas Eve"_s,
                                                      u"Wed 30 Dec: CLOSED · Stock-taking"_s}));
    QCOMPARE(QuickFixture::findItem(elsward, u"specialDaysHeading"_s)->property("text").toString(),
             u"Special opening hours"_s);

    // At midnight Thursday is today: its row says the day's own hours, and so does the status.
    scene.advance(31000);
    QCOMPARE(boldRows(elsward), QList<int>{3});
    QCOMPARE(hoursOf(todayRow(elsward)), u"09:00 am to 3:00 pm · Christmas Eve"_s);
    QCOMPARE(todayRow(moorvliet)->property("name").toString().replace(QChar(0x00A0), u' '),
             u"Thursday: 09:00 am to 3:00 pm · Christmas Eve, today"_s);
    QCOMPARE(statusOf(elsward), u"Closed · opens today at 9:00\u00A0am"_s);
    QCOMPARE(statusOf(moorvliet), u"Closed · opens today at 9:00\u00A0am"_s);

    // In Dutch at once.
    scene.changeLocale(u"nl_NL"_s);
    QCOMPARE(hoursOf(todayRow(elsward)), u"09:00 tot 15:00 · Kerstavond"_s);
    QCOMPARE(specialDayTexts(moorvliet),
             (QStringList{u"do 24 dec.: 09:00 tot 15:00 · Kerstavond"_s, u"wo 30 dec.: GESLOTEN · Inventarisatie"_s}));

    // A document without days: the week as it was, nothing listed.
    scene.session().notices().setDocument({});
    scene.settle();
    QCOMPARE(hoursOf(todayRow(elsward)), u"09:00 tot 18:00"_s);
    QVERIFY(specialDayTexts(elsward).isEmpty());
    QVERIFY(!QuickFixture::findItem(elsward, u"specialDays"_s)->isVisible());
}

void TestContentViews::noticeCardsFollowTheDay_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("width");
    QTest::newRow("home, two columns") << u"AppScreen1"_s << 1280;
    QTest::newRow("company, one column") << u"AppScreen4"_s << 700;
}

void TestContentViews::noticeCardsFollowTheDay()
{
    QFETCH(QString, screen);
    QFETCH(int, width);
    QuickFixture scene(QSize(width, 900));
    QVERIFY(scene.startShopClockAt(u"2026-12-22T23:59"_s, 30));
    QVERIFY(scene.load(screen));
    QQuickItem *main = scene.find(u"mainColumn"_s);
    const QStringList without = piecesOf(main);
    QVERIFY(!without.contains(u"NoticeCards"_s));

    // A notice for Moorvliet that ends today, and one for both branches from tomorrow, in Dutch only.
    scene.session().notices().setDocument(
        {{},
         {{{u"Moorvliet is vandaag dicht."_s, u"Moorvliet is closed today."_s},
           QDate(2026, 12, 20),
           QDate(2026, 12, 22),
           NoticeBranches::Moorvliet},
          {{u"Fijne feestdagen!"_s, {}}, QDate(2026, 12, 23), QDate(2026, 12, 31), NoticeBranches::Both}}});
    scene.settle();
    // At the top of the screen, above everything it showed.
    QCOMPARE(piecesOf(main), QStringList{u"NoticeCards"_s} + without);
    QList<QQuickItem *> cards = QuickFixture::findItems(main, u"noticeCard"_s);
    QCOMPARE(cards.size(), 1);
    QQuickItem *title = QuickFixture::findItem(cards.first(), u"cardTitle"_s);
    QQuickItem *text = QuickFixture::findItem(cards.first(), u"noticeText"_s);
    QCOMPARE(title->property("text").toString(), u"Notice for Moorvliet"_s);
    QCOMPARE(text->property("text").toString(), u"Moorvliet is closed today."_s);
    QCOMPARE(cards.first()->width(), main->width());
    // A heading and a text to a screen reader.
    QCOMPARE(QAccessible::queryAccessibleInterface(title)->role(), QAccessible::Heading);
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(said->role(), QAccessible::StaticText);
    QCOMPARE(said->text(QAccessible::Name), u"Moorvliet is closed today."_s);

    scene.changeLocale(u"nl_NL"_s);
    QCOMPARE(title->property("text").toString(), u"Mededeling voor Moorvliet"_s);
    QCOMPARE(text->property("text").toString(), u"Moorvliet is vandaag dicht."_s);

    // At midnight the first ends and the second begins: it has no English text, and shows its Dutch one.
    scene.changeLocale(u"en_GB"_s);
    scene.advance(31000);
    cards = QuickFixture::findItems(main, u"noticeCard"_s);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(QuickFixture::findItem(cards.first(), u"cardTitle"_s)->property("text").toString(), u"Notice"_s);
    QCOMPARE(QuickFixture::findItem(cards.first(), u"noticeText"_s)->property("text").toString(),
             u"Fijne feestdagen!"_s);

    // Every entry passed: the screen as it was.
    scene.session().notices().setDocument({{}, {{{u"Voorbij"_s, {}}, QDate(2026, 12, 1), QDate(2026, 12, 2), {}}}});
    scene.settle();
    QCOMPARE(piecesOf(main), without);
}

void TestContentViews::statusFollowsTheClock()
{
    QuickFixture scene(QSize(1280, 900));
    QVERIFY(scene.startShopClockAt(u"2026-12-14T12:59"_s, 30));
    QVERIFY(scene.load(u"OpeningHours"_s));
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QQuickItem *moorvliet = scene.find(u"OpeningHoursMoorvliet"_s);
    QCOMPARE(statusOf(elsward), u"Closed · opens today at 1:00\u00A0pm"_s);
    QCOMPARE(statusOf(moorvliet), u"Closed · opens Wednesday at 9:30\u00A0am"_s);
    QQuickItem *line = QuickFixture::findItem(elsward, u"openingStatus"_s);
    const QColor closedColour = line->property("color").value<QColor>();
    // Monday's rows are today's: bold, and named so to a screen reader.
    QCOMPARE(boldRows(elsward), QList<int>{0});
    QCOMPARE(boldRows(moorvliet), QList<int>{0});
    QCOMPARE(QuickFixture::findItems(elsward, u"dayRow"_s).first()->property("name").toString(),
             u"Monday: 1:00 pm to 6:00 pm, today"_s);
    QCOMPARE(QuickFixture::findItems(elsward, u"dayRow"_s).at(1)->property("name").toString(),
             u"Tuesday: 09:00 am to 6:00 pm"_s);

    scene.advance(29000);
    QCOMPARE(statusOf(elsward), u"Closed · opens today at 1:00\u00A0pm"_s);
    // At the minute Elsward opens, without a restart.
    scene.advance(1000);
    QCOMPARE(statusOf(elsward), u"Open now · until 6:00\u00A0pm"_s);
    QCOMPARE(statusOf(moorvliet), u"Closed · opens Wednesday at 9:30\u00A0am"_s);
    QVERIFY(line->property("color").value<QColor>() != closedColour);

    // A language change shows at once.
    scene.changeLocale(u"nl_NL"_s);
    QCOMPARE(statusOf(elsward), u"Nu open · tot 18:00"_s);
}

void TestContentViews::todayMovesAtMidnight()
{
    QuickFixture scene(QSize(1280, 900), u"nl_NL"_s);
    QVERIFY(scene.startShopClockAt(u"2026-12-15T23:59"_s, 50));
    QVERIFY(scene.load(u"OpeningHours"_s));
    QQuickItem *elsward = scene.find(u"OpeningHoursElsward"_s);
    QCOMPARE(statusOf(elsward), u"Gesloten · opent morgen om 09:00"_s);
    QCOMPARE(boldRows(elsward), QList<int>{1});
    scene.advance(10000);
    QCOMPARE(statusOf(elsward), u"Gesloten · opent vandaag om 09:00"_s);
    QCOMPARE(boldRows(elsward), QList<int>{2});
}

void TestContentViews::routeOpensTheMap()
{
    QuickFixture scene(QSize(1280, 900), u"nl_NL"_s);
    scene.session().setChannel(&m_channel);
    QVERIFY(scene.load(u"AddressSocials"_s));
    const QList<QQuickItem *> buttons = QuickFixture::findItems(scene.window().contentItem(), u"routeButton"_s);
    QCOMPARE(buttons.size(), 2);
    const QStringList urls{u"https://www.openstreetmap.org/search?query=Dorpsstraat%2027%2C%208431%20KL%20Elsward"_s,
                           u"https://www.openstreetmap.org/search?query=Havenkade%206%2C%203286%20BT%20Moorvliet"_s};
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Could not launch link "_s + urls.at(i)));
        scene.click(buttons.at(i));
        QCOMPARE(m_channel.calls.size(), i + 1);
        QCOMPARE(m_channel.calls.last().arguments.value(u"url"_s).toString(), urls.at(i));
    }
    QVERIFY(QuickFixture::texts(buttons.first()).contains(u"Route"_s));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(buttons.first());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), u"Route naar Elsward"_s);
}

void TestContentViews::aboutPageOpensAndCloses()
{
    QuickFixture scene(QSize(900, 1000));
    scene.session().setChannel(&m_channel);
    QQuickItem *stack = scene.loadQml("import QtQuick\nimport Zelvano\n"
                                      "CupertinoStackView { initialItem: AppScreen4 {} }\n");
    QVERIFY(stack);
    QQuickItem *content = scene.find(u"Screen4Content"_s);
    QVERIFY(content);
    // Scrolled to the end, where the About button is.
    content->setProperty("contentY", content->property("contentHeight").toDouble() - content->height());
    scene.advance(16);
    const double scrolled = content->property("contentY").toDouble();
    QVERIFY(scrolled > 0);

    scene.click(scene.find(u"aboutLink"_s));
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 2);
    QQuickItem *page = scene.find(u"ThisApp"_s);
    QVERIFY(page);
    QCOMPARE(QuickFixture::findItem(page, u"versionLabel"_s)->property("text").toString(), u"Versie: 2.0.0"_s);
    QCOMPARE(QuickFixture::findItem(page, u"spaceAboveDetails"_s)->height(), 120.0);
    QVERIFY(QuickFixture::findItem(page, u"aboutMaterialLayout"_s));
    // Opened, it tells a screen reader what it shows, none of which takes the focus.
    QAccessibleInterface *announcement =
        QAccessible::queryAccessibleInterface(QuickFixture::findItem(page, u"aboutAnnouncement"_s));
    QVERIFY(announcement);
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QCOMPARE(announcement->text(QAccessible::Name),
             u"Zelvano. "_s + AppInfo::appId() + u". Versie: 2.0.0. "_s + AppInfo::notice());

    // The version button gives feedback and nothing else.
    scene.click(QuickFixture::findItem(page, u"versionButton"_s));
    QCOMPARE(stack->property("depth").toInt(), 2);
    QVERIFY(m_channel.calls.isEmpty());

    scene.click(QuickFixture::findItem(page, u"Leading"_s));
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 1);
    // Back on the Company screen where it was left.
    QCOMPARE(content->property("contentY").toDouble(), scrolled);

    // By the keyboard: Return opens the page, Escape closes it as Back does, and the button that opened it has the
    // focus again, shown, where it was.
    QQuickItem *button = QuickFixture::findItem(scene.find(u"aboutLink"_s), u"menuLinkButton"_s);
    content->forceActiveFocus();
    button->forceActiveFocus(Qt::TabFocusReason);
    scene.advance(16);
    const double atButton = content->property("contentY").toDouble();
    QTest::keyClick(&scene.window(), Qt::Key_Return);
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 2);
    QTest::keyClick(&scene.window(), Qt::Key_Escape);
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 1);
    QCOMPARE(scene.window().activeFocusItem(), button);
    QVERIFY(button->property("visualFocus").toBool());
    QCOMPARE(content->property("contentY").toDouble(), atButton);
    // Escape with no page to close does nothing.
    QTest::keyClick(&scene.window(), Qt::Key_Escape);
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 1);
}

void TestContentViews::failedCallIsLogged()
{
    QuickFixture scene(QSize(1280, 900));
    scene.session().setChannel(&m_channel);
    QVERIFY(scene.load(u"AddressSocials"_s));
    const QStringList before = QuickFixture::texts(scene.window().contentItem());
    QTest::ignoreMessage(QtWarningMsg, "Could not launch link tel:+31612345678");
    scene.click(QuickFixture::findItem(scene.find(u"CallButton"_s), u"contactButton"_s));
    QCOMPARE(m_channel.callNames(), QStringList{u"url_launcher.launch"_s});
    QCOMPARE(QuickFixture::texts(scene.window().contentItem()), before);
}

void TestContentViews::failedWhatsAppIsAnUncaughtError()
{
    QuickFixture scene(QSize(1280, 900));
    scene.session().setChannel(&m_channel);
    QVERIFY(scene.load(u"AppScreen3"_s));
    QQuickItem *button = scene.find(u"ContactButton"_s);
    QVERIFY(button);
    const QStringList before = QuickFixture::texts(scene.window().contentItem());
    const QRegularExpression error(u"Error: Could not launch whatsapp://send\\?phone=31612345678$"_s);
    // Pressed twice: the button stays usable and each press fails the same way.
    for (int press = 0; press < 2; ++press) {
        QTest::ignoreMessage(QtWarningMsg, error);
        scene.click(button);
    }
    QCOMPARE(m_channel.calls.size(), 2);
    QVERIFY(button->isEnabled());
    QCOMPARE(QuickFixture::texts(scene.window().contentItem()), before);
}

void TestContentViews::contactButtonIsAnElevatedButton_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestContentViews::contactButtonIsAnElevatedButton()
{
    // The theme's elevated-button style: corners of 10, padding 20 left and right and 10 above and below, the
    // face as large as the button.
    QFETCH(bool, dark);
    QuickFixture scene(QSize(1280, 900));
    scene.session().theme().select(CurrentTheme::Kind::Material, dark);
    QVERIFY(scene.load(u"AppScreen3"_s));
    QQuickItem *button = scene.find(u"ContactButton"_s);
    QVERIFY(button);
    auto *face = button->property("background").value<QQuickItem *>();
    auto *content = button->property("contentItem").value<QQuickItem *>();
    QVERIFY(face && content);
    QCOMPARE(face->property("radius").toDouble(), 10.0);
    QCOMPARE(face->property("color").value<QColor>().rgba(), dark ? QRgb(0xFF484F52) : QRgb(0xFFF0F3F5));
    QCOMPARE(QRectF(face->position(), face->size()), QRectF(0, 0, button->width(), button->height()));
    QCOMPARE(content->position(), QPointF(20, 10));
    QCOMPARE(button->height(), content->implicitHeight() + 2 * 10);
    QCOMPARE(button->width(), content->implicitWidth() + 2 * 20);
    // Icon, gap and label sit in a row centred in the button.
    QQuickItem *icon = QuickFixture::findItem(button, u"contactIcon"_s);
    QQuickItem *label = QuickFixture::findItem(button, u"workContactLabel"_s);
    QVERIFY(icon && label);
    const double left = icon->mapToItem(button, QPointF()).x();
    const double right = label->mapToItem(button, QPointF(label->width(), 0)).x();
    QCOMPARE(left, button->width() - right);
}

void TestContentViews::aboutLogoHasRoundCorners()
{
    QuickFixture scene(QSize(900, 1000));
    QVERIFY(scene.load(u"ThisApp"_s));
    QQuickItem *logo = scene.find(u"aboutLogo"_s);
    QVERIFY(logo);
    QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
    scene.settle();
    QCOMPARE(logo->width(), 250.0);
    const QRect shown = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height())).toRect();
    const QImage shot = scene.window().grabWindow();
    const double ratio = scene.window().effectiveDevicePixelRatio();
    const auto at = [&](QPoint point) { return shot.pixelColor((QPointF(point) * ratio).toPoint()); };
    // What lies behind the logo, just beside it; the logo's own colour at the middle of its left edge.
    const QColor behind = at(QPoint(shown.left() - 3, shown.top() + 3));
    const QColor edge = at(QPoint(shown.left() + 2, shown.center().y()));
    QVERIFY2(!QuickFixture::isNear(edge, behind, 10), "the logo fills its corners, or the check proves nothing");
    // Corners of radius 100: 20 pixels in along the diagonal is still outside the arc (100 - 100/√2 ≈ 29).
    for (const QPoint &corner :
         {QPoint(shown.left() + 20, shown.top() + 20), QPoint(shown.right() - 20, shown.top() + 20),
          QPoint(shown.left() + 20, shown.bottom() - 20), QPoint(shown.right() - 20, shown.bottom() - 20)})
        QVERIFY2(QuickFixture::isNear(at(corner), behind, 3), qPrintable(at(corner).name()));
    // 35 pixels in is inside it: the logo.
    QVERIFY(!QuickFixture::isNear(at(QPoint(shown.left() + 35, shown.top() + 35)), behind, 10));
}

void TestContentViews::developerLinkSitsOnAFlatCard()
{
    // A flat, transparent card without elevation, in the card shape of the theme: in dark mode with its grey line.
    QuickFixture scene(QSize(900, 1000));
    scene.session().theme().select(CurrentTheme::Kind::Material, true);
    QVERIFY(scene.load(u"ThisApp"_s));
    QQuickItem *link = scene.find(u"DeveloperLink"_s);
    QVERIFY(link);
    QQuickItem *card = QuickFixture::findItem(link, u"cardFrame"_s);
    QVERIFY(card);
    QCOMPARE(card->property("color").value<QColor>().alpha(), 0);
    QCOMPARE(card->property("radius").toDouble(), 6.0);
    const QObject *border = card->property("border").value<QObject *>();
    QCOMPARE(border->property("width").toDouble(), 1.0);
    QCOMPARE(border->property("color").value<QColor>().rgba(), QRgb(0x339E9E9E));
    // The white badge lies on the card, 200 wide.
    QQuickItem *face = QuickFixture::findItem(card, u"developerLinkButton"_s);
    QVERIFY(face);
    QCOMPARE(face->width(), AboutLook{}.linkBoxWidth);
}

// What a screen reader finds on the About page: the logo, the name as a heading, the identifier, the version and the
// notice as texts (the version gives touch feedback only, so it is no button and takes no focus), and the
// developer link as a link named for where it leads, with the badge inside it described.
void TestContentViews::aboutPageIsRead()
{
    QuickFixture scene(QSize(900, 1000));
    QVERIFY(scene.load(u"ThisApp"_s));
    scene.advance(16);
    const auto node = [&](const QString &objectName) {
        QQuickItem *item = scene.find(objectName);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    };
    const QList<std::tuple<QString, QAccessible::Role, QString>> expected{
        {u"aboutLogo"_s, QAccessible::Graphic, u"Zelvano logo"_s},
        {u"aboutName"_s, QAccessible::Heading, u"Zelvano"_s},
        {u"aboutAppId"_s, QAccessible::StaticText, AppInfo::appId()},
        {u"aboutVersion"_s, QAccessible::StaticText, u"Versie: 2.0.0"_s},
        {u"aboutNotice"_s, QAccessible::StaticText, AppInfo::notice()},
        {u"developerLinkButton"_s, QAccessible::Link, u"Developer's website, "_s + AppInfo::developerSite()},
        {u"poweredBy"_s, QAccessible::Graphic, u"Badge: powered by Zelvano"_s},
    };
    for (const auto &[objectName, role, name] : expected) {
        QAccessibleInterface *accessible = node(objectName);
        QVERIFY2(accessible, qPrintable(objectName));
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY2(!accessible->state().invisible, qPrintable(objectName));
    }
    QCOMPARE(node(u"developerLinkButton"_s)->text(QAccessible::Description),
             u"Opens the developer's website in the browser"_s);
    QVERIFY(!scene.find(u"versionButton"_s)->activeFocusOnTab());
}

void TestContentViews::screensDrawNoRipple_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"AppScreen1", "AppScreen3", "AppScreen4", "ThisApp"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestContentViews::screensDrawNoRipple()
{
    // Touching a control of the content screens shows the press highlight, never a ripple.
    QFETCH(QString, screen);
    QuickFixture scene(QSize(1280, 900));
    QVERIFY(scene.load(screen));
    QVERIFY(!QuickFixture::hasItemOfClass(scene.window().contentItem(), "Ripple"));
}

void TestContentViews::contactRowBreaksTwoByTwo_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("locale");
    QTest::newRow("ios en") << Platform::IOS << u"en_GB"_s;
    QTest::newRow("ios nl") << Platform::IOS << u"nl_NL"_s;
    QTest::newRow("macos en") << Platform::MacOS << u"en_GB"_s;
    QTest::newRow("macos nl") << Platform::MacOS << u"nl_NL"_s;
    QTest::newRow("material en") << Platform::Linux << u"en_GB"_s;
}

void TestContentViews::contactRowBreaksTwoByTwo()
{
    // At the widths where the lines change, the four contact buttons stand on one line or on two lines of two,
    // never three and one: where all four just fit, one pixel less, where the first three just fit, and where
    // each pair just fits.
    QFETCH(Platform, platform);
    QFETCH(QString, locale);
    auto scene = sceneInLook(platform, QSize(1280, 900), false, locale);
    QQuickItem *block = scene->load(u"AddressSocials"_s);
    QVERIFY(block);
    QQuickItem *row = scene->find(u"contactRow"_s);
    QList<QQuickItem *> buttons;
    QList<double> widths;
    for (const QString &name : {u"CallButton"_s, u"EmailButton"_s, u"WhatsAppButton"_s, u"SMSButton"_s}) {
        buttons << QuickFixture::findItem(row, name);
        QVERIFY(buttons.last());
        widths << buttons.last()->implicitWidth();
    }
    const double all = widths[0] + widths[1] + widths[2] + widths[3];
    const QList<std::pair<double, QList<int>>> cases{
        {all, {4}},
        {all - 1, {2, 2}},
        {widths[0] + widths[1] + widths[2], {2, 2}},
        {std::max(widths[0] + widths[1], widths[2] + widths[3]), {2, 2}},
    };
    for (const auto &[width, expected] : cases) {
        block->setWidth(width);
        scene->settle();
        // Buttons of one line share their vertical centre; lines top to bottom.
        QMap<int, int> lines;
        for (QQuickItem *button : buttons)
            ++lines[qRound(button->y() + button->height() / 2)];
        QVERIFY2(lines.values() == expected, qPrintable(u"at %1"_s.arg(width)));
    }
}

void TestContentViews::contactIconsAreSquare_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::newRow("material") << Platform::Linux;
    QTest::newRow("ios") << Platform::IOS;
    QTest::newRow("macos") << Platform::MacOS;
}

void TestContentViews::contactIconsAreSquare()
{
    // Every contact icon has a box of 25 x 25, whatever its glyph's own measures (the WhatsApp brand glyph is
    // narrower and taller), so the four outlined buttons are equally high and stand in one line.
    QFETCH(Platform, platform);
    auto scene = sceneInLook(platform, QSize(1280, 900));
    QVERIFY(scene->load(u"AppScreen3"_s));
    const QList<QQuickItem *> icons = QuickFixture::findItems(scene->window().contentItem(), u"contactIcon"_s);
    // Six in the address block, one on the Work screen's own button.
    QCOMPARE(icons.size(), 7);
    for (QQuickItem *icon : icons)
        QCOMPARE(icon->size(), QSizeF(25, 25));

    QQuickItem *row = scene->find(u"contactRow"_s);
    QList<QQuickItem *> buttons;
    for (const QString &name : {u"CallButton"_s, u"EmailButton"_s, u"WhatsAppButton"_s, u"SMSButton"_s})
        buttons << QuickFixture::findItem(row, name);
    QVERIFY(!buttons.contains(nullptr));
    for (QQuickItem *button : buttons) {
        QCOMPARE(button->height(), buttons.first()->height());
        QCOMPARE(button->y(), buttons.first()->y());
    }
}

void TestContentViews::versionButtonTakesTheThemeOfTheContactButtons_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QRgb>("fill");
    // The canvas of the Material theme in effect; the Apple shells have none and take the toolkit's default light
    // theme, as their contact buttons do: its canvas is grey 50.
    QTest::newRow("material light") << Platform::Linux << false << QRgb(0xFF1A1C1E);
    QTest::newRow("material dark") << Platform::Linux << true << QRgb(0xFFE2E2E5);
    QTest::newRow("ios light") << Platform::IOS << false << QRgb(0xFFFAFAFA);
    QTest::newRow("ios dark") << Platform::IOS << true << QRgb(0xFFFAFAFA);
    QTest::newRow("macos light") << Platform::MacOS << false << QRgb(0xFFFAFAFA);
    QTest::newRow("macos dark") << Platform::MacOS << true << QRgb(0xFFFAFAFA);
}

void TestContentViews::versionButtonTakesTheThemeOfTheContactButtons()
{
    QFETCH(Platform, platform);
    QFETCH(bool, dark);
    QFETCH(QRgb, fill);
    auto scene = sceneInLook(platform, QSize(900, 1000), dark);
    QVERIFY(scene->load(u"ThisApp"_s));
    QQuickItem *button = scene->find(u"versionButton"_s);
    QVERIFY(button);
    auto *face = button->property("background").value<QQuickItem *>();
    QCOMPARE(face->property("color").value<QColor>().rgba(), fill);
    if (platform != Platform::Linux) {
        // The same theme as the contact buttons of the look: the toolkit's default light page is grey 50 too.
        QCOMPARE(scene->session().look().contact().background.rgba(), QRgb(0xFFFAFAFA));
        QCOMPARE(scene->session().look().about().versionButtonElevation, 2);
    }

    // The pill stands out from the page it lies on: by its fill, or by the elevated button's shadow where the
    // fill is the page's own colour.
    QVERIFY(scene->finishBackgroundWork());
    scene->settle();
    scene->advance(16);
    const QImage shot = scene->window().grabWindow();
    const double ratio = scene->window().effectiveDevicePixelRatio();
    const QRectF pill = sceneRectOf(button);
    const auto at = [&](QPointF point) { return shot.pixelColor((point * ratio).toPoint()); };
    const QColor page = at(QPointF(pill.left() - 40, pill.center().y()));
    const QColor inside = at(QPointF(pill.left() + pill.height() / 2, pill.center().y()));
    const QColor below = at(QPointF(pill.center().x(), pill.bottom() + 1));
    // The face is drawn by every renderer; the shadow only where effects are (not by Qt's software renderer, which
    // the sanitizer build draws with).
    QVERIFY2(QuickFixture::isNear(inside, QColor::fromRgba(fill), 2), qPrintable(inside.name()));
    if (scene->window().rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    QVERIFY2(!QuickFixture::isNear(inside, page, 40) || !QuickFixture::isNear(below, page, 8),
             qPrintable(u"page %1, pill %2, below %3"_s.arg(page.name(), inside.name(), below.name())));
}

void TestContentViews::cardsClearTheScrollBar_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QSize>("size");
    QTest::newRow("material company") << Platform::Linux << u"AppScreen4"_s << u"Screen4Content"_s << QSize(900, 600);
    QTest::newRow("material home wide") << Platform::Linux << u"AppScreen1"_s << u"Screen1Content"_s
                                        << QSize(1280, 600);
    QTest::newRow("macos work") << Platform::MacOS << u"AppScreen3"_s << u"Screen3Content"_s << QSize(900, 600);
    QTest::newRow("ios company") << Platform::IOS << u"AppScreen4"_s << u"Screen4Content"_s << QSize(460, 600);
    QTest::newRow("material about") << Platform::Linux << u"ThisApp"_s << u"aboutScrollView"_s << QSize(900, 400);
    QTest::newRow("macos about") << Platform::MacOS << u"ThisApp"_s << u"aboutScrollView"_s << QSize(900, 400);
}

void TestContentViews::cardsClearTheScrollBar()
{
    // While a page scrolls, its scroll bar shows at its right edge: no card's border lies under it.
    QFETCH(Platform, platform);
    QFETCH(QString, screen);
    QFETCH(QString, view);
    QFETCH(QSize, size);
    auto scene = sceneInLook(platform, size);
    QVERIFY(scene->load(screen));
    QQuickItem *scroller = scene->find(view);
    QVERIFY(scroller);
    QQuickItem *bar = scrollBarOf(scroller);
    QVERIFY(bar);
    QVERIFY(scroller->property("contentHeight").toDouble() > scroller->height());
    scroller->setProperty("contentY", 60);
    bar->setProperty("active", true);
    scene->advance(500);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->property("contentItem").value<QQuickItem *>()->opacity() > 0);
    const QRectF barRect = sceneRectOf(bar);
    QCOMPARE(barRect.right(), sceneRectOf(scroller).right());

    QList<QQuickItem *> frames = QuickFixture::findItems(scroller, u"cardFrame"_s);
    QVERIFY(!frames.isEmpty());
    for (QQuickItem *frame : frames) {
        if (!frame->isVisible())
            continue;
        const QRectF card = sceneRectOf(frame);
        QVERIFY2(card.right() <= barRect.left(),
                 qPrintable(u"a card reaches %1, the bar starts at %2"_s.arg(card.right()).arg(barRect.left())));
    }
}

ZELVANO_VIEW_TEST_MAIN(TestContentViews)
#include "tst_content_views.moc"
