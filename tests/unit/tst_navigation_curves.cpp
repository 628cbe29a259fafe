/*
 * Checks the easing functions of the navigation transition against known points and against a
 * second, independent evaluation of the same curve. SampledEmphasized builds that reference as a
 * table of points and looks values up by x, while the tests compare the functions in Animations
 * with it to within 1e-6. The flipped curve is checked through the same table, as 1 - E(1 - t).
 * Data rows use NaN to say that no literal value is given and that the expected one must come from
 * the table.
 */
#include "platform/android/components/animations.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using Animations::RunDirection;

namespace {

// The emphasized curve evaluated another way: each Bézier segment sampled densely along its parameter, the
// samples joined by straight lines, and y read off by x on that polyline.
class SampledEmphasized {
public:
    SampledEmphasized()
    {
        // The two segments share the point (0.166666, 0.4). They have to be sampled from left to
        // right, because the lookup is a binary search and needs ascending x values.
        sample({0.0, 0.05, 0.133333, 0.166666}, {0.0, 0.0, 0.06, 0.4});
        sample({0.166666, 0.208333, 0.25, 1.0}, {0.4, 0.82, 1.0, 1.0});
    }

    // Finds the two neighbouring samples around x and interpolates between them. An x at or before
    // the first sample gives the first y, and one beyond the last gives the last y, so the
    // reference is clamped at both ends.
    [[nodiscard]] double operator()(double x) const
    {
        const auto upper = std::lower_bound(m_xs.begin(), m_xs.end(), x);
        if (upper == m_xs.begin()) {
            return m_ys.front();
        }
        if (upper == m_xs.end()) {
            return m_ys.back();
        }
        const auto i = std::distance(m_xs.begin(), upper);
        const double x0 = m_xs[i - 1];
        const double x1 = m_xs[i];
        // The search leaves x above x0 and at most x1, so the share lies above 0 and reaches 1
        // when x falls on a sample. An x halfway between the two gives the mean of their y values.
        const double share = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0;
        return m_ys[i - 1] + share * (m_ys[i] - m_ys[i - 1]);
    }

private:
    // Appends one cubic segment, both end points included, to whatever has been sampled already.
    void sample(const std::array<double, 4> &px, const std::array<double, 4> &py)
    {
        // The straight lines between samples must stay well within the tests' tolerance of 1e-6,
        // so lowering this number weakens the reference.
        constexpr int steps = 200000;
        for (int i = 0; i <= steps; ++i) {
            const double s = double(i) / steps;
            const double u = 1.0 - s;
            // Bernstein weights, which add up to 1. At s = 0.5 they are 0.125, 0.375, 0.375 and
            // 0.125, which puts the first segment at about x = 0.0896, y = 0.0725.
            const std::array<double, 4> weights{u * u * u, 3 * u * u * s, 3 * u * s * s, s * s * s};
            double x = 0;
            double y = 0;
            for (int k = 0; k < 4; ++k) {
                x += weights[k] * px[k];
                y += weights[k] * py[k];
            }
            m_xs.push_back(x);
            m_ys.push_back(y);
        }
    }

    // Parallel lists: the same index in both is one point of the curve, and the x values never
    // decrease.
    std::vector<double> m_xs;
    std::vector<double> m_ys;
};

// The two curves handed to intervalCurve. With identity the position within the interval shows
// unchanged; square reveals whether the curve was applied to that position.
double identity(double t)
{
    return t;
}

double square(double t)
{
    return t * t;
}

} // namespace

// The emphasized easing, its flipped form, intervals and the curved views of the navigation transition.
class TestNavigationCurves : public QObject {
    Q_OBJECT

private slots:
    void emphasizedFixedPoints_data();
    void emphasizedFixedPoints();
    void emphasizedAgainstSampledBezier_data();
    void emphasizedAgainstSampledBezier();
    void emphasizedIsMonotonic();
    void emphasizedIsContinuousAtTheJoint();
    void flippedEmphasized_data();
    void flippedEmphasized();
    void interval_data();
    void interval();
    void curvedViews_data();
    void curvedViews();
};

void TestNavigationCurves::emphasizedFixedPoints_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");
    QTest::newRow("start") << 0.0 << 0.0;
    QTest::newRow("end") << 1.0 << 1.0;
    // The end of the first segment and the start of the second, where the value is known without
    // solving for the curve's parameter.
    QTest::newRow("joint") << 0.166666 << 0.4;
    QTest::newRow("below 0 clamps") << -0.5 << 0.0;
    QTest::newRow("above 1 clamps") << 1.5 << 1.0;
    // Comparisons with NaN are false, so a clamp made only of less-than and greater-than tests
    // could let it through; the result must be 0 all the same.
    QTest::newRow("NaN reads as the start") << std::nan("") << 0.0;
}

void TestNavigationCurves::emphasizedFixedPoints()
{
    QFETCH(double, t);
    QFETCH(double, expected);
    QCOMPARE(Animations::emphasizedEasing(t), expected);
}

void TestNavigationCurves::emphasizedAgainstSampledBezier_data()
{
    QTest::addColumn<double>("t");
    // The points crowd around the joint at 0.166666, where the curve is steepest and where a wrong
    // choice of segment would show.
    for (const double t : {0.001, 0.02, 0.05, 0.1, 0.133333, 0.15, 0.16, 0.1666, 0.1667, 0.17, 0.18,
                           0.2,   0.25, 0.3,  0.4, 0.5,      0.6,  0.75, 0.9,    0.99,   0.999}) {
        QTest::addRow("%g", t) << t;
    }
}

void TestNavigationCurves::emphasizedAgainstSampledBezier()
{
    // Static, so that the 400,002 samples are computed once and not again for each data row.
    static const SampledEmphasized sampled;
    QFETCH(double, t);
    const double actual = Animations::emphasizedEasing(t);
    const double expected = sampled(t);
    // Twelve digits are printed because the default six could show two values that differ by 1e-6
    // as equal.
    QVERIFY2(
        std::abs(actual - expected) < 1e-6,
        qPrintable(QStringLiteral("E(%1) = %2, sampled %3").arg(t).arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

void TestNavigationCurves::emphasizedIsMonotonic()
{
    constexpr int steps = 100000;
    double previous = Animations::emphasizedEasing(0.0);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double value = Animations::emphasizedEasing(t);
        // Equal neighbours are allowed: only a step down or a value above 1 fails.
        if (value < previous || value > 1.0) {
            QFAIL(qPrintable(QStringLiteral("E(%1) = %2 after %3").arg(t).arg(value).arg(previous)));
        }
        previous = value;
    }
}

void TestNavigationCurves::emphasizedIsContinuousAtTheJoint()
{
    // Either side of the joint the two segments meet at 0.4; the steepness there is about 10.
    for (const double delta : {1e-6, 1e-9}) {
        // The bound is twice what the slope predicts. A delta of 1e-6 moves the value by about
        // 1e-5 and 2e-5 is allowed; at 1e-9 the bound shrinks along with it, so even a tiny fixed
        // jump would fail.
        QVERIFY(std::abs(Animations::emphasizedEasing(0.166666 - delta) - 0.4) < 20 * delta);
        QVERIFY(std::abs(Animations::emphasizedEasing(0.166666 + delta) - 0.4) < 20 * delta);
    }
}

void TestNavigationCurves::flippedEmphasized_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("exact"); // NaN: none known
    const double none = std::nan("");
    QTest::newRow("start") << 0.0 << 0.0;
    // Flipping gives 1 - E(1 - t), so here it is 1 - E(0.166666) = 1 - 0.4 = 0.6.
    QTest::newRow("the joint turned about the centre") << 1.0 - 0.166666 << 0.6;
    QTest::newRow("end") << 1.0 << 1.0;
    for (const double t : {0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99}) {
        QTest::addRow("%g", t) << t << none;
    }
}

void TestNavigationCurves::flippedEmphasized()
{
    static const SampledEmphasized sampled;
    QFETCH(double, t);
    QFETCH(double, exact);
    const double flipped = Animations::flippedEmphasized(t);
    // NaN is unequal even to itself, so the marker has to be recognised with isnan, not with a
    // comparison.
    if (!std::isnan(exact)) {
        QCOMPARE(flipped, exact);
    }
    // Rows with an exact value are checked here as well, so the table covers every row.
    QVERIFY2(std::abs(flipped - (1.0 - sampled(1.0 - t))) < 1e-6, qPrintable(QString::number(flipped)));
}

void TestNavigationCurves::interval_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("begin");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("squared"); // the curve: t² instead of t
    QTest::addColumn<double>("expected");

    QTest::newRow("below begin") << 0.1 << 0.2 << 0.8 << false << 0.0;
    QTest::newRow("at begin") << 0.2 << 0.2 << 0.8 << true << 0.0;
    // (0.35 - 0.2) / (0.8 - 0.2) = 0.25. The next row squares that to 0.0625, which shows that the
    // curve works on the position inside the interval and not on the raw value.
    QTest::newRow("inside, linear") << 0.35 << 0.2 << 0.8 << false << 0.25;
    QTest::newRow("inside, curve applied") << 0.35 << 0.2 << 0.8 << true << 0.0625;
    QTest::newRow("at end") << 0.8 << 0.2 << 0.8 << true << 1.0;
    QTest::newRow("above end") << 0.95 << 0.2 << 0.8 << false << 1.0;
    // The position would be -0.1 / 0.5 = -0.2 and is held at 0.
    QTest::newRow("interval from 0, below") << -0.1 << 0.0 << 0.5 << false << 0.0;
    // 0.4 / 0.5 = 0.8, and 0.8 squared is 0.64.
    QTest::newRow("interval from 0, inside") << 0.4 << 0.0 << 0.5 << true << 0.64;
    QTest::newRow("interval to 1, inside") << 0.75 << 0.5 << 1.0 << false << 0.5;
    QTest::newRow("interval to 1, above") << 1.2 << 0.5 << 1.0 << false << 1.0;
}

void TestNavigationCurves::interval()
{
    QFETCH(double, value);
    QFETCH(double, begin);
    QFETCH(double, end);
    QFETCH(bool, squared);
    QFETCH(double, expected);
    QCOMPARE(Animations::intervalCurve(value, begin, end, squared ? square : identity), expected);
}

void TestNavigationCurves::curvedViews_data()
{
    QTest::addColumn<double>("parent");
    QTest::addColumn<RunDirection>("direction");
    QTest::addColumn<double>("size");   // NaN: emphasized or flipped of the fraction below
    QTest::addColumn<double>("offset"); // NaN: likewise
    QTest::addColumn<double>("sizeFraction");
    QTest::addColumn<double>("offsetFraction");

    const double eased = std::nan("");
    // Forward: size over 0.2..0.8, offset over 0.4..1.0, both emphasized.
    QTest::newRow("forward 0") << 0.0 << RunDirection::Forward << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("forward 0.2") << 0.2 << RunDirection::Forward << 0.0 << 0.0 << 0.0 << 0.0;
    // The size is (0.35 - 0.2) / 0.6 = 0.25 of the way through its interval, while the offset has
    // not started because its own begins at 0.4.
    QTest::newRow("forward 0.35") << 0.35 << RunDirection::Forward << eased << 0.0 << 0.25 << 0.0;
    // Both are under way: the size at 0.3 / 0.6 = 0.5, the offset at 0.1 / 0.6 = 1/6.
    QTest::newRow("forward 0.5") << 0.5 << RunDirection::Forward << eased << eased << 0.5 << 1.0 / 6;
    QTest::newRow("forward 0.8") << 0.8 << RunDirection::Forward << 1.0 << eased << 1.0 << 2.0 / 3;
    QTest::newRow("forward 1") << 1.0 << RunDirection::Forward << 1.0 << 1.0 << 1.0 << 1.0;
    // Reverse: both over 0.0..0.2, flipped.
    QTest::newRow("reverse 0") << 0.0 << RunDirection::Reverse << 0.0 << 0.0 << 0.0 << 0.0;
    // 0.05 / 0.2 = 0.25 for both, since in reverse they share one interval.
    QTest::newRow("reverse 0.05") << 0.05 << RunDirection::Reverse << eased << eased << 0.25 << 0.25;
    QTest::newRow("reverse 0.15") << 0.15 << RunDirection::Reverse << eased << eased << 0.75 << 0.75;
    QTest::newRow("reverse 0.2") << 0.2 << RunDirection::Reverse << 1.0 << 1.0 << 1.0 << 1.0;
    // Past the end of the short interval both values stay at 1 for the rest of the run.
    QTest::newRow("reverse 0.6") << 0.6 << RunDirection::Reverse << 1.0 << 1.0 << 1.0 << 1.0;
}

void TestNavigationCurves::curvedViews()
{
    static const SampledEmphasized sampled;
    QFETCH(double, parent);
    QFETCH(RunDirection, direction);
    QFETCH(double, size);
    QFETCH(double, offset);
    QFETCH(double, sizeFraction);
    QFETCH(double, offsetFraction);

    // Turns a fraction of the interval into the expected value, using the flipped form of the
    // table when the direction is Reverse.
    const auto curve = [&](double fraction) {
        return direction == RunDirection::Forward ? sampled(fraction) : 1.0 - sampled(1.0 - fraction);
    };
    const double expectedSize = std::isnan(size) ? curve(sizeFraction) : size;
    const double expectedOffset = std::isnan(offset) ? curve(offsetFraction) : offset;
    const double actualSize = Animations::sizeAnimation(parent, direction);
    const double actualOffset = Animations::offsetAnimation(parent, direction);
    QVERIFY2(std::abs(actualSize - expectedSize) < 1e-6, qPrintable(QString::number(actualSize)));
    QVERIFY2(std::abs(actualOffset - expectedOffset) < 1e-6, qPrintable(QString::number(actualOffset)));
    // A row that marks its size as eased lies strictly inside the interval, so a value resting at
    // either end would mean that the interval's limits are wrong.
    if (std::isnan(size)) {
        QVERIFY(actualSize > 0.0 && actualSize < 1.0);
    }
}

// No application object is created; these tests only call functions on numbers and need no event
// loop.
QTEST_APPLESS_MAIN(TestNavigationCurves)
#include "tst_navigation_curves.moc"
