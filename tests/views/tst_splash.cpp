#include "quick_fixture.h"
#include "run_splash.h"
#include "start_sequence.h"
#include "test_display.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void flowerGrowsOnEaseOut();
    void handsOverAfterThreeSeconds();
    void poweredByStaysAtTheBottom();
    void appKeepsWorkingOnceTheSplashIsGone();
    void startShowsTheSplashAloneThenTheRootAroundIt();
    void handOverBeforeTheRootIsMadeKeepsItsTime_data();
    void handOverBeforeTheRootIsMadeKeepsItsTime();
    void easeOutCurve_data();
    void easeOutCurve();
};

void TestSplash::flowerGrowsOnEaseOut()
{
    QuickFixture scene;
    QVERIFY(scene.load(u"AppRoot"_s));
    auto *flower = scene.find(u"flower"_s);
    auto *frame = scene.find(u"flowerFrame"_s);
    QVERIFY(flower && frame);

    // Only the empty white frame shows at first.
    QCOMPARE(flower->width(), 0.0);
    QCOMPARE(frame->width(), 24.0);
    QCOMPARE(frame->property("color").value<QColor>(), QColor(Qt::white));

    scene.advance(1000);
    const double half = 300 * RunSplashState::easeOut().valueForProgress(0.5);
    QCOMPARE(flower->width(), half);
    QCOMPARE(flower->height(), half);
    QVERIFY(half > 150); // ease-out: more than half grown at half time

    scene.advance(1000);
    QCOMPARE(flower->width(), 300.0);
    scene.advance(900);
    QCOMPARE(flower->width(), 300.0);
    // Centred in the page.
    const QPointF centre = frame->mapToScene(QPointF(frame->width() / 2, frame->height() / 2));
    QCOMPARE(centre, QPointF(640, 360));
}

void TestSplash::handsOverAfterThreeSeconds()
{
    QuickFixture scene;
    QVERIFY(scene.load(u"AppRoot"_s));
    auto *navigator = scene.find(u"rootNavigator"_s);
    QVERIFY(navigator);

    scene.advance(2990);
    QCOMPARE(navigator->property("currentItem").value<QQuickItem *>()->objectName(), u"RunSplash"_s);

    scene.advance(20);
    auto *starter = navigator->property("currentItem").value<QQuickItem *>();
    QCOMPARE(starter->objectName(), u"AppStarter"_s);
    QCOMPARE(starter->property("title").toString(), u"Zelvano"_s);
    // The starter slides in from the right edge.
    QVERIFY(starter->x() > 0);
    scene.advance(600);
    QCOMPARE(starter->x(), 0.0);

    // The splash is gone for good: nothing to go back to.
    QCOMPARE(navigator->property("depth").toInt(), 1);
    QVERIFY(!scene.find(u"RunSplash"_s));
}

void TestSplash::appKeepsWorkingOnceTheSplashIsGone()
{
    // The pages after the splash must not depend on it: once it is destroyed, taps still work.
    QuickFixture scene(QSize(600, 800));
    QVERIFY(scene.startApp());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    scene.click(scene.find(u"barDestination1"_s));
    scene.advance(1100);
    QVERIFY(scene.find(u"AppScreen2"_s));
    QVERIFY(!scene.find(u"AppScreen1"_s));
}

namespace {

/// The start as the app's entry runs it, in the fixture's window: a content item filling it, objects made
/// asynchronously between the window's frames.
struct Start {
    QQuickItem content;
    StartSequence sequence;

    explicit Start(QuickFixture &scene)
        : sequence(scene.engine(), content)
    {
        scene.engine().setIncubationController(scene.window().incubationController());
        content.setParentItem(scene.window().contentItem());
        content.setSize(scene.window().contentItem()->size());
    }
    ~Start() { content.setParentItem(nullptr); }
    Start(const Start &) = delete;
    Start &operator=(const Start &) = delete;
};

QQuickItem *currentPage(QuickFixture &scene)
{
    QQuickItem *navigator = scene.find(u"rootNavigator"_s);
    return navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
}

} // namespace

void TestSplash::startShowsTheSplashAloneThenTheRootAroundIt()
{
    QuickFixture scene;
    Start start(scene);
    QVERIFY(start.sequence.showSplash());
    QPointer<QQuickItem> splash = start.sequence.splash();
    QVERIFY(splash);
    QCOMPARE(splash->parentItem(), &start.content);
    QCOMPARE(splash->size(), QSizeF(1280, 720));
    // Nothing of the root before it is asked for (once the splash's first frame is out).
    scene.advance(16);
    QVERIFY(!scene.find(u"AppRoot"_s));

    start.sequence.makeRoot();
    QTRY_VERIFY(start.sequence.root());
    // The root took the splash as its first page, and made the app starter ahead, off the right edge.
    QCOMPARE(currentPage(scene), splash.get());
    QTRY_VERIFY(scene.find(u"AppStarter"_s));
    QQuickItem *starter = scene.find(u"AppStarter"_s);
    QCOMPARE(starter->mapToScene(QPointF(0, 0)).x(), 1280.0);

    scene.advance(2990);
    QCOMPARE(currentPage(scene), splash.get());
    scene.advance(20);
    QCOMPARE(currentPage(scene), starter);
    scene.advance(600);
    QCOMPARE(starter->x(), 0.0);
    // The splash's work is done: it goes once the starter has slid over it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!splash);
    QVERIFY(!scene.find(u"RunSplash"_s));
}

void TestSplash::handOverBeforeTheRootIsMadeKeepsItsTime_data()
{
    QTest::addColumn<bool>("rootAskedFor");
    QTest::newRow("root not asked for") << false;
    QTest::newRow("root under way") << true;
}

void TestSplash::handOverBeforeTheRootIsMadeKeepsItsTime()
{
    // A machine too slow to make the root within the splash's three seconds (or a capture's clock, which runs ahead
    // of the work): the root is made at the hand-over, which keeps its time.
    QFETCH(bool, rootAskedFor);
    QuickFixture scene;
    Start start(scene);
    QVERIFY(start.sequence.showSplash());
    scene.settle();
    // The splash's timer counts from its animation's first tick, a frame or two after it is made.
    scene.advance(2950);
    QVERIFY(!start.sequence.root());
    // Asked for just before the time is up, the root is still being loaded or made when it comes.
    if (rootAskedFor)
        start.sequence.makeRoot();
    scene.advance(100);
    QVERIFY(start.sequence.root());
    QQuickItem *starter = currentPage(scene);
    QVERIFY(starter);
    QCOMPARE(starter->objectName(), u"AppStarter"_s);
    QVERIFY(starter->x() > 0); // sliding in
    QCOMPARE(QuickFixture::findItems(scene.window().contentItem(), u"AppRoot"_s).size(), 1);
    scene.advance(600);
    QCOMPARE(starter->x(), 0.0);
}

void TestSplash::poweredByStaysAtTheBottom()
{
    QuickFixture scene(QSize(800, 600));
    QVERIFY(scene.load(u"AppRoot"_s));
    for (const QSize size : {QSize(800, 600), QSize(1400, 1000), QSize(500, 420)}) {
        scene.resize(size);
        auto *frame = scene.find(u"poweredByFrame"_s);
        auto *image = scene.find(u"poweredBy"_s);
        QVERIFY(frame && image);
        const QRectF box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QCOMPARE(box.bottom(), size.height() - 30.0);
        QCOMPARE(box.center().x(), size.width() / 2.0);
        QCOMPARE(image->height(), 34.0);
        QVERIFY(image->width() > 34.0); // a landscape badge at its own aspect ratio
        QCOMPARE(frame->height(), 34.0 + 24.0);
    }
}

void TestSplash::easeOutCurve_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("y");
    // cubic-bezier(0, 0, 0.58, 1)
    QTest::newRow("start") << 0.0 << 0.0;
    QTest::newRow("quarter") << 0.25 << 0.3781;
    QTest::newRow("half") << 0.5 << 0.6846;
    QTest::newRow("end") << 1.0 << 1.0;
}

void TestSplash::easeOutCurve()
{
    QFETCH(double, t);
    QFETCH(double, y);
    RunSplashState state;
    state.setProgress(t);
    QVERIFY2(qAbs(state.animation() - y) < 0.002, qPrintable(QString::number(state.animation())));
    QCOMPARE(state.flowerSize(), 300 * state.animation());
}

ZELVANO_VIEW_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
