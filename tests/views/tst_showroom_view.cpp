#include "quick_fixture.h"
#include "test_display.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShowroomView : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void gridFollowsTheWidth_data();
    void gridFollowsTheWidth();
    void aDragOverThePhotographsScrolls();
    void onlyPhotographsNearTheViewHoldPictures();
    void theKeyboardReachesEveryPhotograph();
};

void TestShowroomView::gridFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("ratio");
    QTest::newRow("949") << 949 << 2 << 0.76;
    QTest::newRow("950") << 950 << 4 << 0.78;
    QTest::newRow("1399") << 1399 << 4 << 0.78;
    QTest::newRow("1400") << 1400 << 5 << 0.77;
}

namespace {

// The cell the gallery has made for entry `index`, or null.
QQuickItem *cellAt(QQuickItem *gallery, int index)
{
    QQuickItem *cell = nullptr;
    QMetaObject::invokeMethod(gallery, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, index));
    return cell;
}

// For each entry, whether its cell exists and its photograph has its picture.
QList<bool> loadedPhotographs(QQuickItem *gallery)
{
    QList<bool> loaded;
    for (int index = 0; index < gallery->property("count").toInt(); ++index) {
        QQuickItem *cell = cellAt(gallery, index);
        QQuickItem *photo = cell ? QuickFixture::findItem(cell, u"showroomPhoto"_s) : nullptr;
        loaded.append(photo && photo->property("status").toInt() == 1 /* Image.Ready */);
    }
    return loaded;
}

} // namespace

void TestShowroomView::gridFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(double, ratio);
    QuickFixture scene(QSize(width, 900));
    QVERIFY(scene.load(u"AppScreen2"_s));
    QQuickItem *gallery = scene.find(u"Screen2Content"_s);
    QVERIFY(gallery);
    QCOMPARE(gallery->property("columns").toInt(), columns);
    QCOMPARE(gallery->property("count").toInt(), 20);
    const double cellWidth = double(width) / columns;
    const double cellHeight = cellWidth / ratio;
    QQuickItem *first = cellAt(gallery, 0);
    QVERIFY(first);
    QCOMPARE(first->width(), cellWidth);
    QCOMPARE(first->height(), cellHeight);
    // No spacing, filled row by row: the second cell starts where the first ends; rows follow each other
    // directly, and the last entry ends the last row.
    QCOMPARE(cellAt(gallery, 1)->x(), cellWidth);
    QCOMPARE(cellAt(gallery, columns)->x(), 0.0);
    QCOMPARE(cellAt(gallery, columns)->y(), cellHeight);
    QCOMPARE(gallery->property("contentHeight").toDouble(), (20 + columns - 1) / columns * cellHeight);

    // The photograph fits the space above the 25-pixel margin, centred, at its own aspect ratio.
    QQuickItem *photo = QuickFixture::findItem(first, u"showroomPhoto"_s);
    QVERIFY(photo);
    QVERIFY(photo->height() <= first->height() - 25 + 1e-9);
    QVERIFY(photo->width() <= cellWidth + 1e-9);
    QCOMPARE(qRound(photo->width() / photo->height() * 1000), qRound(760.0 / 1000 * 1000));
    const QPointF centre = photo->mapToItem(first, QPointF(photo->width() / 2, photo->height() / 2));
    // Centring snaps to whole pixels.
    QVERIFY(qAbs(centre.x() - cellWidth / 2) <= 0.5);
    QVERIFY(qAbs(centre.y() - (first->height() - 25) / 2) <= 0.5);
}

void TestShowroomView::aDragOverThePhotographsScrolls()
{
    QuickFixture scene(QSize(949, 700));
    QVERIFY(scene.load(u"AppScreen2"_s));
    QQuickItem *gallery = scene.find(u"Screen2Content"_s);
    QVERIFY(gallery);
    QVERIFY(gallery->property("contentHeight").toDouble() > gallery->height());

    const QPoint start(470, 500);
    QVERIFY(cellAt(gallery, 0)->contains(cellAt(gallery, 0)->mapFromScene(start))); // over a photograph
    QTest::mousePress(&scene.window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&scene.window(), start - QPoint(0, step * 30));
        scene.advance(16);
    }
    QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, start - QPoint(0, 300));
    scene.advance(1000);
    QVERIFY(gallery->property("contentY").toDouble() > 100);
}

void TestShowroomView::onlyPhotographsNearTheViewHoldPictures()
{
    // Two columns of cells 624 high in a view 700 high: rows 0 to 2 are in sight or within a view height of it.
    QuickFixture scene(QSize(949, 700));
    QVERIFY(scene.load(u"AppScreen2"_s));
    QQuickItem *gallery = scene.find(u"Screen2Content"_s);
    QVERIFY(gallery);
    QVERIFY(scene.finishBackgroundWork());
    QList<bool> expected(20, false);
    std::fill(expected.begin(), expected.begin() + 6, true);
    QCOMPARE(loadedPhotographs(gallery), expected);

    // At the end the last three rows are there, and the first cells and their pictures are gone.
    gallery->setProperty("contentY", gallery->property("contentHeight").toDouble() - gallery->height());
    scene.advance(16);
    QVERIFY(scene.finishBackgroundWork());
    scene.advance(16);
    expected.fill(false);
    std::fill(expected.end() - 6, expected.end(), true);
    QCOMPARE(loadedPhotographs(gallery), expected);
    QVERIFY(!cellAt(gallery, 0));
}

// Tab into the gallery focuses its first photograph; the keys move the focus from photograph to photograph, each
// one named by its description, shown whole in the view and ringed.
void TestShowroomView::theKeyboardReachesEveryPhotograph()
{
    QuickFixture scene(QSize(1300, 800));
    QVERIFY(scene.load(u"AppScreen2"_s));
    auto *gallery = scene.find(u"Screen2Content"_s);
    QVERIFY(gallery);
    scene.window().requestActivate();
    QTest::keyClick(&scene.window(), Qt::Key_Tab);
    scene.advance(16);

    const auto reached = [&](int index) -> QString {
        QQuickItem *focused = scene.window().activeFocusItem();
        if (!focused || focused->objectName() != u"showroomPhoto"_s)
            return u"focus on "_s + (focused ? focused->objectName() : u"nothing"_s);
        if (focused->parentItem()->parentItem() != cellAt(gallery, index))
            return u"focus on another photograph than %1"_s.arg(index);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
        if (!node || node->text(QAccessible::Name) != u"Bouquet %1"_s.arg(index + 1) || !node->state().focused)
            return u"not told as bouquet %1: "_s.arg(index + 1) + (node ? node->text(QAccessible::Name) : QString());
        const QRectF area = focused->mapRectToItem(gallery, QRectF(0, 0, focused->width(), focused->height()));
        if (area.top() < 0 || area.bottom() > gallery->height())
            return u"photograph %1 out of view"_s.arg(index);
        QQuickItem *ring = QuickFixture::findItem(focused, u"focusRing"_s);
        if (!ring || !ring->isVisible())
            return u"photograph %1 shows no ring"_s.arg(index);
        return {};
    };
    QCOMPARE(reached(0), QString());
    // Four columns: Page Down moves as many rows as the view shows whole.
    const int pageRows = int(gallery->height() / gallery->property("cellHeight").toDouble());
    QVERIFY(pageRows >= 1);
    const QList<std::pair<Qt::Key, int>> steps{
        {Qt::Key_Right, 1}, {Qt::Key_Down, 5},  {Qt::Key_PageDown, 5 + 4 * pageRows},
        {Qt::Key_End, 19},  {Qt::Key_Left, 18}, {Qt::Key_Up, 14},
        {Qt::Key_Home, 0},
    };
    for (const auto &[key, index] : steps) {
        QTest::keyClick(&scene.window(), key);
        scene.advance(500); // the view settles
        QCOMPARE(reached(index), QString());
    }
    QCOMPARE(gallery->property("contentY").toDouble(), 0.0);
}

ZELVANO_VIEW_TEST_MAIN(TestShowroomView)
#include "tst_showroom_view.moc"
