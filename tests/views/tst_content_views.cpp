#include "fake_channel.h"
#include "quick_fixture.h"

#include <QQuickItem>
#include <QRegularExpression>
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
    void cleanup();
    void columnsFollowTheWidth_data();
    void columnsFollowTheWidth();
    void openingHoursInDutch();
    void aboutPageOpensAndCloses();
    void failedCallIsLogged();
    void failedWhatsAppIsAnUncaughtError();

private:
    FakeChannel m_channel;
};

void TestContentViews::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    m_channel.calls.clear();
    m_channel.services = {u"url_launcher"_s};
    m_channel.failing = {u"url_launcher.launch"_s};
    PlatformServices::setChannel(&m_channel);
}

void TestContentViews::cleanup()
{
    PlatformServices::setChannel(nullptr);
}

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
    if (sideBelow) {
        // One column: the side pieces follow the last main piece.
        QCOMPARE(sideColumn->x(), 0.0);
        QCOMPARE(sideColumn->y(), mainColumn->height());
        QCOMPARE(mainColumn->width(), double(width));
    } else {
        // Two equally wide columns, both starting at the top.
        QCOMPARE(sideColumn->y(), 0.0);
        QCOMPARE(sideColumn->x(), mainColumn->width());
        QCOMPARE(mainColumn->width(), width / 2.0);
        QCOMPARE(sideColumn->width(), width / 2.0);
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

void TestContentViews::aboutPageOpensAndCloses()
{
    QuickFixture scene(QSize(900, 1000));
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

    // The version button gives feedback and nothing else.
    scene.click(QuickFixture::findItem(page, u"versionButton"_s));
    QCOMPARE(stack->property("depth").toInt(), 2);
    QVERIFY(m_channel.calls.isEmpty());

    scene.click(QuickFixture::findItem(page, u"Leading"_s));
    scene.advance(1000);
    QCOMPARE(stack->property("depth").toInt(), 1);
    // Back on the Company screen where it was left.
    QCOMPARE(content->property("contentY").toDouble(), scrolled);
}

void TestContentViews::failedCallIsLogged()
{
    QuickFixture scene(QSize(1280, 900));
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

QTEST_MAIN(TestContentViews)
#include "tst_content_views.moc"
