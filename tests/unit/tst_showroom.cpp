/*
 * Checks the arithmetic behind a photo gallery by calling AppScreen2Images without an object: the
 * image list against the files on disk, the grid for a given width, the size of a photo in its
 * box, and the index a key press leads to. QtTest calls a slot ending in _data first, then runs
 * the slot of the same name once for each row added there. No state passes from one test to the
 * next.
 */
#include "app/screens/app_screen2/components/app_screen2_images.h"

#include <QFile>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

class TestShowroom : public QObject {
    Q_OBJECT

private slots:
    void twentyBouquetsInOrder();
    void gridByWidth_data();
    void gridByWidth();
    void photosShrinkButNeverGrow_data();
    void photosShrinkButNeverGrow();
    void cellsFillExactlyTheColumns();
    void keysMoveThroughTheGallery_data();
    void keysMoveThroughTheGallery();
};

void TestShowroom::twentyBouquetsInOrder()
{
    const QList<AppScreen2Image> images = AppScreen2Images::allImages();
    QCOMPARE(images.size(), 20);
    QCOMPARE(images.first().imagePath, u"assets/images/flowers/Zelvano_Boeket_01.jpg"_s);
    QCOMPARE(images.at(9).imagePath, u"assets/images/flowers/Zelvano_Boeket_10.jpg"_s);
    QCOMPARE(images.last().imagePath, u"assets/images/flowers/Zelvano_Boeket_20.jpg"_s);
    for (const AppScreen2Image &image : images)
        QVERIFY2(QFile::exists(QStringLiteral(ZELVANO_SOURCE_DIR "/") + image.imagePath), qPrintable(image.imagePath));
    // A new list at every call.
    QList<AppScreen2Image> changed = AppScreen2Images::allImages();
    changed.removeLast();
    QCOMPARE(AppScreen2Images::allImages().size(), 20);
}

void TestShowroom::gridByWidth_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("rows");
    // Both sides of each limit are tested: two columns at 949 become four at 950, and four at 1399
    // become five at 1400. Rows are for twenty photos, such as 20 / 4 = 5.
    QTest::newRow("949") << 949.0 << 2 << 0.76 << 10;
    QTest::newRow("950") << 950.0 << 4 << 0.78 << 5;
    QTest::newRow("1399") << 1399.0 << 4 << 0.78 << 5;
    QTest::newRow("1400") << 1400.0 << 5 << 0.77 << 4;
}

void TestShowroom::gridByWidth()
{
    QFETCH(double, width);
    QFETCH(int, columns);
    QFETCH(double, ratio);
    QFETCH(int, rows);
    QCOMPARE(AppScreen2Images::columns(width), columns);
    QCOMPARE(AppScreen2Images::cellAspectRatio(width), ratio);
    QCOMPARE(AppScreen2Images::rows(20, width), rows);
    QCOMPARE(AppScreen2Images::rows(0, width), 0);
    // One photo more than a full row needs a second row, so the division has to round up: 5 photos
    // in 4 columns take 2 rows.
    QCOMPARE(AppScreen2Images::rows(columns + 1, width), 2);
}

void TestShowroom::photosShrinkButNeverGrow_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QSizeF>("shown");
    // The smaller of the two scales decides: 380 / 760 = 0.5 against 2000 / 1000 = 2 gives 380 x
    // 500.
    QTest::newRow("wider than the box") << QSizeF(760, 1000) << QSizeF(380, 2000) << QSizeF(380, 500);
    QTest::newRow("taller than the box") << QSizeF(760, 1000) << QSizeF(760, 500) << QSizeF(380, 500);
    QTest::newRow("smaller than the box") << QSizeF(100, 50) << QSizeF(400, 400) << QSizeF(100, 50);
    // A box without area gives the invalid QSizeF(), which is -1 x -1 and not 0 x 0.
    QTest::newRow("no box") << QSizeF(100, 50) << QSizeF(0, 400) << QSizeF();
    QTest::newRow("unreadable photo") << QSizeF() << QSizeF(400, 400) << QSizeF();
}

void TestShowroom::photosShrinkButNeverGrow()
{
    QFETCH(QSizeF, natural);
    QFETCH(QSizeF, box);
    QFETCH(QSizeF, shown);
    QCOMPARE(AppScreen2Images::fit(natural, box), shown);
}

void TestShowroom::cellsFillExactlyTheColumns()
{
    // A view that counts its columns as the whole cells that fit must find all of them at every width.
    for (const int columns : {2, 4, 5}) {
        for (double width = 1; width <= 3000; width += 0.25) {
            const double cell = AppScreen2Images::cellWidth(width, columns);
            // A cell rounded up by its last bit would push the quotient just below the column
            // count, and floor would then lose a whole column.
            QVERIFY2(std::floor(width / cell) == columns, qPrintable(u"%1 wide, %2 columns"_s.arg(width).arg(columns)));
            // The cell may miss its exact share by less than one part in 10^12, far too little to
            // leave a visible gap at the right.
            QVERIFY(cell <= width / columns && cell > width / columns * (1 - 1e-12));
        }
    }
    QCOMPARE(AppScreen2Images::cellWidth(0, 4), 0.0);
    QCOMPARE(AppScreen2Images::cellWidth(qQNaN(), 4), 0.0);
    // Zero columns must not cause a division by zero; the full width comes back, as for one
    // column.
    QCOMPARE(AppScreen2Images::cellWidth(100, 0), 100.0);
}

QTEST_GUILESS_MAIN(TestShowroom)
// Twenty photographs in five columns (four rows), in a view that shows two and a half rows of 100: a page is two
// rows. Where a key cannot go further, it stops at the end it was heading for.
void TestShowroom::keysMoveThroughTheGallery_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("cellHeight");
    QTest::addColumn<int>("reached");
    // A double, because the type streamed into a row has to be the type of its column; an int 100
    // would not fit cellHeight.
    const double cell = 100;
    QTest::newRow("right") << int(Qt::Key_Right) << 3 << 20 << cell << 4;
    QTest::newRow("right at the last") << int(Qt::Key_Right) << 19 << 20 << cell << 19;
    QTest::newRow("left") << int(Qt::Key_Left) << 5 << 20 << cell << 4;
    QTest::newRow("left at the first") << int(Qt::Key_Left) << 0 << 20 << cell << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << 2 << 20 << cell << 7;
    QTest::newRow("down from the last row") << int(Qt::Key_Down) << 16 << 20 << cell << 19;
    // Seventeen photos leave only 15 and 16 in the last row: 14 + 5 = 19 does not exist, so the
    // last photo is reached.
    QTest::newRow("down into a short last row") << int(Qt::Key_Down) << 14 << 17 << cell << 16;
    QTest::newRow("up") << int(Qt::Key_Up) << 12 << 20 << cell << 7;
    QTest::newRow("up from the first row") << int(Qt::Key_Up) << 3 << 20 << cell << 3;
    // 250 / 100 holds two whole rows, so a page is 2 * 5 = 10 photos and 1 becomes 11.
    QTest::newRow("page down: the rows shown whole") << int(Qt::Key_PageDown) << 1 << 20 << cell << 11;
    QTest::newRow("page down past the end") << int(Qt::Key_PageDown) << 11 << 20 << cell << 19;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 17 << 20 << cell << 7;
    // The two ends differ: 8 - 10 is before the start and stops in the first row at column 8 % 5 =
    // 3, while a page down past the end goes to the last photo whatever its column.
    QTest::newRow("page up past the start keeps the column") << int(Qt::Key_PageUp) << 8 << 20 << cell << 3;
    // 250 / 400 holds no whole row, yet a page moves by at least one, or the key would do nothing.
    // The zero height below must give the same step without a division by zero.
    QTest::newRow("page down when a row is taller than the view") << int(Qt::Key_PageDown) << 0 << 20 << 400.0 << 5;
    QTest::newRow("page down with cells not laid out yet") << int(Qt::Key_PageDown) << 0 << 20 << 0.0 << 5;
    QTest::newRow("home") << int(Qt::Key_Home) << 13 << 20 << cell << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 2 << 20 << cell << 19;
    QTest::newRow("a focus outside the gallery") << int(Qt::Key_Right) << 25 << 20 << cell << 19;
    QTest::newRow("an empty gallery") << int(Qt::Key_End) << 0 << 0 << cell << -1;
    // -1 means that the key leads to no photo, which a caller can tell from a key that stays on
    // the current index.
    QTest::newRow("a key that moves nothing") << int(Qt::Key_Space) << 4 << 20 << cell << -1;
    QTest::newRow("tab is left to the window") << int(Qt::Key_Tab) << 4 << 20 << cell << -1;
}

void TestShowroom::keysMoveThroughTheGallery()
{
    QFETCH(int, key);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(double, cellHeight);
    QFETCH(int, reached);
    QCOMPARE(AppScreen2Images::indexAfterKey(key, current, count, 5, 250, cellHeight), reached);
}

#include "tst_showroom.moc"
