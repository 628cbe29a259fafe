#include "quick_fixture.h"
#include "test_display.h"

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

ZELVANO_VIEW_TEST_MAIN(TestShowroomView)
#include "tst_showroom_view.moc"
