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
    void thePageScrollsNotTheGrid();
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

void TestShowroomView::gridFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(double, ratio);
    QuickFixture scene(QSize(width, 900));
    QVERIFY(scene.load(u"AppScreen2"_s));
    QQuickItem *grid = scene.find(u"showroomGrid"_s);
    QVERIFY(grid);
    QCOMPARE(grid->property("columns").toInt(), columns);
    const auto cells = QuickFixture::findItems(grid, u"showroomCell"_s);
    QCOMPARE(cells.size(), 20);
    const double cellWidth = double(width) / columns;
    QCOMPARE(cells.first()->width(), cellWidth);
    QCOMPARE(cells.first()->height(), cellWidth / ratio);
    // No spacing: the second cell starts where the first ends; rows follow each other directly.
    QCOMPARE(cells.at(1)->x(), cellWidth);
    QCOMPARE(cells.at(columns)->y(), cellWidth / ratio);
    QCOMPARE(grid->height(), (20 + columns - 1) / columns * cellWidth / ratio);

    // The photograph fits the space above the 25-pixel margin, centred, at its own aspect ratio.
    QQuickItem *photo = QuickFixture::findItem(cells.first(), u"showroomPhoto"_s);
    QVERIFY(photo);
    QVERIFY(photo->height() <= cells.first()->height() - 25 + 1e-9);
    QVERIFY(photo->width() <= cellWidth + 1e-9);
    QCOMPARE(qRound(photo->width() / photo->height() * 1000), qRound(760.0 / 1000 * 1000));
    const QPointF centre = photo->mapToItem(cells.first(), QPointF(photo->width() / 2, photo->height() / 2));
    // Centring snaps to whole pixels.
    QVERIFY(qAbs(centre.x() - cellWidth / 2) <= 0.5);
    QVERIFY(qAbs(centre.y() - (cells.first()->height() - 25) / 2) <= 0.5);
}

void TestShowroomView::thePageScrollsNotTheGrid()
{
    QuickFixture scene(QSize(949, 700));
    QVERIFY(scene.load(u"AppScreen2"_s));
    QQuickItem *page = scene.find(u"Screen2Content"_s);
    QVERIFY(page);
    QVERIFY(page->property("contentHeight").toDouble() > page->height());
    QCOMPARE(scene.find(u"showroomGrid"_s)->inherits("QQuickFlickable"), false);

    // A drag over a photograph moves the page.
    const QPoint start(470, 500);
    QTest::mousePress(&scene.window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&scene.window(), start - QPoint(0, step * 30));
        scene.advance(16);
    }
    QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, start - QPoint(0, 300));
    scene.advance(1000);
    QVERIFY(page->property("contentY").toDouble() > 100);
}

ZELVANO_VIEW_TEST_MAIN(TestShowroomView)
#include "tst_showroom_view.moc"
