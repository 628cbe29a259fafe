/*
 * Checks how the size of a view turns into layout classes and text sizes. ScreenSize sorts a width
 * into small, medium or large, while Responsive takes width, height and pixel ratio through
 * update() and answers from the last usable view. The desktop's font size comes in on its own path
 * and multiplies the text. Where Responsive offers a static function for the same number, the
 * object's answer is compared with it, so the two stay in step.
 */
#include "constants/screen_size.h"
#include "responsive.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

class TestScreenSize : public QObject {
    Q_OBJECT

private slots:
    void widthClasses_data();
    void widthClasses();
    void scalableFontSize_data();
    void scalableFontSize();
    void emptyViewKeepsLastGoodSize();
    void desktopTextScale_data();
    void desktopTextScale();
    void phoneClassification_data();
    void phoneClassification();
};

void TestScreenSize::widthClasses_data()
{
    // The rows sit on both sides of the limits 950 and 1400, each limit belonging to the wider
    // class. 949.5 stays small, so the width is compared as it is and not rounded first.
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("medium");
    QTest::newRow("0") << 0.0 << true << false;
    QTest::newRow("949") << 949.0 << true << false;
    QTest::newRow("949.5") << 949.5 << true << false;
    QTest::newRow("950") << 950.0 << false << true;
    QTest::newRow("1399") << 1399.0 << false << true;
    QTest::newRow("1400") << 1400.0 << false << false;
    QTest::newRow("3000") << 3000.0 << false << false;
}

void TestScreenSize::widthClasses()
{
    QFETCH(double, width);
    QFETCH(bool, small);
    QFETCH(bool, medium);
    QCOMPARE(ScreenSize::isSmall(width), small);
    QCOMPARE(ScreenSize::isMedium(width), medium);
    // Large has no column of its own: it must be true exactly where the other two are false, so
    // every width tested falls into one class.
    QCOMPARE(ScreenSize::isLarge(width), !small && !medium);
}

void TestScreenSize::scalableFontSize_data()
{
    QTest::addColumn<int>("nominal");
    QTest::addColumn<double>("expected");
    // A 1180 × 760 view at pixel ratio 1.
    QTest::newRow("8") << 8 << 6.03;
    QTest::newRow("13") << 13 << 15.86;
    QTest::newRow("16") << 16 << 24.00;
    QTest::newRow("17") << 17 << 27.08;
}

void TestScreenSize::scalableFontSize()
{
    QFETCH(int, nominal);
    QFETCH(double, expected);
    // The expected sizes are written with two decimals, so half of the last digit is the
    // tolerance.
    QVERIFY2(std::abs(Responsive::fontSizeFor(nominal, 1180, 760, 1) - expected) < 0.005,
             qPrintable(QString::number(Responsive::fontSizeFor(nominal, 1180, 760, 1))));

    Responsive responsive(nullptr);
    responsive.update(1180, 760, 1);
    QCOMPARE(responsive.fontSize(nominal), Responsive::fontSizeFor(nominal, 1180, 760, 1));
    // The size follows the view.
    responsive.update(2360, 1520, 1);
    // Both sides double, so the text should about double too. The factor 1.9 leaves room: nominal
    // 16 gives 24.00 at first and must now exceed 45.6.
    QVERIFY(responsive.fontSize(nominal) > expected * 1.9);
}

void TestScreenSize::emptyViewKeepsLastGoodSize()
{
    Responsive responsive(nullptr);
    responsive.update(1000, 500, 2);
    // Set up after the first update(), so the signal of the good size is not counted.
    QSignalSpy changed(&responsive, &Responsive::metricsChanged);
    // Zero, negative and NaN sides are all refused. The pixel ratio passed along differs from the
    // first one, yet no change may be reported.
    for (const auto &[w, h] : {std::pair{0.0, 500.0}, {1000.0, 0.0}, {0.0, 0.0}, {-5.0, 10.0}, {NAN, 10.0}}) {
        responsive.update(w, h, 1);
        QCOMPARE(responsive.width(), 1000.0);
        QCOMPARE(responsive.height(), 500.0);
        QVERIFY(std::isfinite(responsive.fontSize(13)));
        QVERIFY(std::isfinite(responsive.aspectRatio()));
    }
    QCOMPARE(changed.count(), 0);
    // The static function has no earlier view to fall back on, so an empty view gives 0 and not a
    // division by zero.
    QCOMPARE(Responsive::fontSizeFor(13, 0, 0, 1), 0.0);
    QCOMPARE(Responsive::fontSizeFor(13, 100, 0, 1), 0.0);
}

// The desktop's font over the usual 11 pt scales the app's text, never down and at most threefold; a size that is
// not known leaves it as it is.
void TestScreenSize::desktopTextScale_data()
{
    // The scale is the point size over 11, held between 1 and 3: 13.75 / 11 = 1.25, 60 / 11 is
    // about 5.5 and becomes 3, and 9 / 11 is below 1 and becomes 1. Qt reports -1 for a font set
    // in pixels.
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("scale");
    QTest::newRow("the usual size") << 11.0 << 1.0;
    QTest::newRow("Qt's own default") << 9.0 << 1.0;
    QTest::newRow("a larger font") << 13.75 << 1.25;
    QTest::newRow("twice the usual") << 22.0 << 2.0;
    QTest::newRow("beyond the largest") << 60.0 << 3.0;
    QTest::newRow("set in pixels") << -1.0 << 1.0;
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("not a number") << double(NAN) << 1.0;
    QTest::newRow("infinite") << double(INFINITY) << 1.0;
}

void TestScreenSize::desktopTextScale()
{
    QFETCH(double, pointSize);
    QFETCH(double, scale);
    QCOMPARE(Responsive::textScaleFor(pointSize), scale);

    Responsive responsive(nullptr);
    responsive.update(1180, 760, 1);
    QSignalSpy changed(&responsive, &Responsive::metricsChanged);
    responsive.setDesktopPointSize(pointSize);
    QCOMPARE(responsive.textScale(), scale);
    // The scale starts at 1, so a font that leaves it at 1 must not announce a change; otherwise
    // there is one signal.
    QCOMPARE(changed.count(), scale == 1.0 ? 0 : 1);
    QCOMPARE(responsive.fontSize(13), Responsive::fontSizeFor(13, 1180, 760, 1) * scale);
}

void TestScreenSize::phoneClassification_data()
{
    // The shorter side decides, with 600 as the first tablet size: 599 × 900 and 900 × 599 are
    // both phones, so turning the device does not change its class.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("phone");
    QTest::newRow("portrait phone") << 599.0 << 900.0 << true;
    QTest::newRow("portrait tablet") << 600.0 << 900.0 << false;
    QTest::newRow("landscape phone") << 900.0 << 599.0 << true;
    QTest::newRow("landscape tablet") << 900.0 << 600.0 << false;
}

void TestScreenSize::phoneClassification()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, phone);
    Responsive responsive(nullptr);
    responsive.update(width, height, 1);
    QCOMPARE(responsive.isPhone(), phone);
}

QTEST_GUILESS_MAIN(TestScreenSize)
#include "tst_screen_size.moc"
