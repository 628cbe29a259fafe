/*
 * Checks how the width of the view picks the bar, the rail or the extended rail, and how one
 * controller, running between 0 (bar) and 1 (either rail), drives the sizes and offsets shown on
 * the way. The run cases bring a state to rest at a starting width through settledAt, set a new
 * width and then move a virtual clock, so a run of 1000 ms takes no real time and can be read at
 * an exact millisecond. Expected numbers come from the data functions, where NaN stands for
 * "somewhere between the ends". The selected screen is checked apart from the layout, then
 * together with it, and the last case builds the state from QML.
 */
#include "platform/android/components/android_app_state.h"
#include "platform/android/screen_selected.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <tavrin/virtual_clock.h>

using namespace Qt::StringLiterals;
using Status = AndroidAppState::ControllerStatus;

namespace {

// In a table of expected outputs: the output is on its way, strictly between its two ends.
const double moving = std::nan("");

// An output's expected value, or (moving) a value strictly between its ends.
bool matches(double actual, double expected, double end1, double end2)
{
    // NaN equals nothing, itself included, so the marker has to be caught here before a normal
    // comparison. The two ends may come in either order, and a value standing on an end does not
    // count as moving.
    if (std::isnan(expected)) {
        return actual > std::min(end1, end2) && actual < std::max(end1, end2);
    }
    // qFuzzyCompare measures the difference relative to the smaller number, so against 0 it
    // accepts nothing but an exact 0. An expected zero therefore takes the absolute check, which
    // lets a rounding rest such as 1e-17 pass.
    return qFuzzyIsNull(expected) ? qFuzzyIsNull(actual) : qFuzzyCompare(actual, expected);
}

} // namespace

// The Material shell's layout controller, its bar and rail transitions, and the selected screen.
class TestAndroidAppState : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this pair once around the whole class, not around each case, so the clock is
    // shared and its time keeps growing. Cases must therefore count in steps from where the clock
    // stands, not in absolute times.
    void initTestCase();
    void cleanupTestCase();

    // A slot whose name ends in _data is not a test of its own: Qt Test calls it to fill the table
    // for the slot of the same name, then runs that slot once per row.
    void firstPlacement_data();
    void firstPlacement();
    void widthBeforeLayoutIsIgnored_data();
    void widthBeforeLayoutIsIgnored();
    void widthChange_data();
    void widthChange();

    void timeline_data();
    void timeline();
    void outputsMoveOneWay_data();
    void outputsMoveOneWay();
    void turningRoundKeepsTheCurves_data();
    void turningRoundKeepsTheCurves();
    void rightToLeftAtRest();

    void handleScreenChanged_data();
    void handleScreenChanged();
    void selectedScreenSurvivesResizes();
    void screenSelectedNames_data();
    void screenSelectedNames();
    void usableFromQml();

private:
    // A state placed at the first width, then each further width run to its end.
    [[nodiscard]] std::unique_ptr<AndroidAppState> settledAt(const QList<double> &widths, bool rightToLeft = false);

    // The states are not handed this clock, yet their runs move when it is advanced. It has to
    // exist before a case starts a run.
    std::unique_ptr<tavrin::VirtualClock> m_clock;
};

void TestAndroidAppState::initTestCase()
{
    m_clock = std::make_unique<tavrin::VirtualClock>();
}

void TestAndroidAppState::cleanupTestCase()
{
    // The states are local to their cases, so none is left that could still be running when the
    // clock goes.
    m_clock.reset();
}

// Only the first width is placed without a run; the ones after it start runs when they cross
// between bar and rail. With {900, 1000} the controller is put at 0 by 900, then 1000 sends it
// forward and the advance brings it to 1, so the caller gets a resting rail that has one finished
// run behind it.
std::unique_ptr<AndroidAppState> TestAndroidAppState::settledAt(const QList<double> &widths, bool rightToLeft)
{
    auto state = std::make_unique<AndroidAppState>();
    // Set before the first width, so the first placement already knows the direction of the text.
    state->setRightToLeft(rightToLeft);
    for (const double width : widths) {
        state->setViewWidth(width);
        // A whole duration lets the run end. Without it the next width would turn a run round in
        // its middle instead of starting from rest.
        m_clock->advanceBy(AndroidAppState::controllerDuration());
    }
    return state;
}

// The rows sit on both sides of the two limits, and a limit itself belongs to the narrower layout:
// 950 is still the bar, 1400 still the plain rail.
void TestAndroidAppState::firstPlacement_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("controller");
    QTest::addColumn<bool>("railLayout");
    QTest::addColumn<bool>("extendedRailLayout");

    QTest::newRow("300: bar") << 300.0 << 0.0 << false << false;
    QTest::newRow("949: bar") << 949.0 << 0.0 << false << false;
    QTest::newRow("950: still the bar") << 950.0 << 0.0 << false << false;
    // The half pixel shows that widths are compared as fractions. Cut down to 950, this one would
    // give the bar.
    QTest::newRow("950.5: rail") << 950.5 << 1.0 << true << false;
    QTest::newRow("951: rail") << 951.0 << 1.0 << true << false;
    QTest::newRow("1180: rail") << 1180.0 << 1.0 << true << false;
    QTest::newRow("1400: still the plain rail") << 1400.0 << 1.0 << true << false;
    // The two flags exclude each other: the extended rail turns railLayout off, though the
    // controller stands at 1 for both.
    QTest::newRow("1401: extended rail") << 1401.0 << 1.0 << false << true;
    QTest::newRow("2560: extended rail") << 2560.0 << 1.0 << false << true;
}

// Gives a fresh state its first width and expects the end position right away, then lets a full
// duration pass to prove that no run was started behind it.
void TestAndroidAppState::firstPlacement()
{
    QFETCH(double, width);
    QFETCH(double, controller);
    QFETCH(bool, railLayout);
    QFETCH(bool, extendedRailLayout);

    AndroidAppState state;
    QVERIFY(!state.isControllerValueSet());
    QSignalSpy layout(&state, &AndroidAppState::layoutChanged);
    QSignalSpy values(&state, &AndroidAppState::valuesChanged);
    state.setViewWidth(width);

    QVERIFY(state.isControllerValueSet());
    QCOMPARE(state.viewWidth(), width);
    QCOMPARE(state.railLayout(), railLayout);
    QCOMPARE(state.extendedRailLayout(), extendedRailLayout);
    // A new state has both flags off, which already describes the bar. A first width of 300 thus
    // changes no flag and sends nothing, while 1180 or 2560 sends one notification.
    QCOMPARE(layout.count(), railLayout || extendedRailLayout ? 1 : 0);
    // Shown at once: the controller stands at its end, and no run follows.
    QCOMPARE(state.controllerValue(), controller);
    QCOMPARE(state.status(), controller == 1.0 ? Status::Completed : Status::Dismissed);
    QVERIFY(!state.isRunning());
    QCOMPARE(state.railWidthFactor(), controller);
    // The two factors add up to 1 here because the controller is at an end. During a run they do
    // not: between 500 and 600 ms both are 0.
    QCOMPARE(state.barHeightFactor(), 1.0 - controller);
    // Drops what the placement itself sent, so that the count below covers the clock's advance
    // alone.
    values.clear();
    m_clock->advanceBy(AndroidAppState::controllerDuration());
    QCOMPARE(values.count(), 0);
    QCOMPARE(state.controllerValue(), controller);
}

void TestAndroidAppState::widthBeforeLayoutIsIgnored_data()
{
    QTest::addColumn<double>("width");
    QTest::newRow("0") << 0.0;
    QTest::newRow("negative") << -10.0;
    // Comparisons with NaN are false, so a plain "not above zero" check would let it through; it
    // needs its own row. Infinity is the opposite case: it is above both limits and would pick the
    // extended rail.
    QTest::newRow("NaN") << std::nan("");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

// Tries the unusable width twice, before and after a real one. The first time it must not use up
// the placement without animation, the second time it must not disturb a layout that stands.
void TestAndroidAppState::widthBeforeLayoutIsIgnored()
{
    QFETCH(double, width);
    AndroidAppState state;
    QSignalSpy widthChanged(&state, &AndroidAppState::viewWidthChanged);
    state.setViewWidth(width);
    QVERIFY(!state.isControllerValueSet());
    QCOMPARE(widthChanged.count(), 0);

    // The first real width still shows its layout at once.
    state.setViewWidth(1180);
    QVERIFY(state.isControllerValueSet());
    QCOMPARE(state.controllerValue(), 1.0);
    QVERIFY(!state.isRunning());

    // Later on, such a width leaves the layout alone.
    state.setViewWidth(width);
    QCOMPARE(state.viewWidth(), 1180.0);
    QVERIFY(state.railLayout());
    QVERIFY(!state.isRunning());
}

// The status column is what holds right after the change, the settled value what holds a duration
// later. Plain and extended rail share the controller value 1, so a step across 1400 alone flips
// the flags and starts no run, while a step across 950 does start one.
void TestAndroidAppState::widthChange_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("railLayout");
    QTest::addColumn<bool>("extendedRailLayout");
    QTest::addColumn<Status>("statusAfterChange");
    QTest::addColumn<double>("settledValue");

    QTest::newRow("1300 → 1500 only extends") << 1300.0 << 1500.0 << false << true << Status::Completed << 1.0;
    QTest::newRow("1500 → 1300 only folds") << 1500.0 << 1300.0 << true << false << Status::Completed << 1.0;
    QTest::newRow("1401 → 1400 folds") << 1401.0 << 1400.0 << true << false << Status::Completed << 1.0;
    QTest::newRow("1000 → 900 runs backwards") << 1000.0 << 900.0 << false << false << Status::Reverse << 0.0;
    QTest::newRow("951 → 950 runs backwards") << 951.0 << 950.0 << false << false << Status::Reverse << 0.0;
    QTest::newRow("1500 → 700 runs backwards") << 1500.0 << 700.0 << false << false << Status::Reverse << 0.0;
    QTest::newRow("900 → 1000 runs forwards") << 900.0 << 1000.0 << true << false << Status::Forward << 1.0;
    QTest::newRow("950 → 951 runs forwards") << 950.0 << 951.0 << true << false << Status::Forward << 1.0;
    QTest::newRow("700 → 1500 runs forwards") << 700.0 << 1500.0 << false << true << Status::Forward << 1.0;
    QTest::newRow("900 → 940 stays") << 900.0 << 940.0 << false << false << Status::Dismissed << 0.0;
    QTest::newRow("1000 → 1200 stays") << 1000.0 << 1200.0 << true << false << Status::Completed << 1.0;
}

// Compares the state just after the change with what it was before, then follows the clock to the
// end of the possible run. Rows without a run go through the same steps and must simply stay where
// they are.
void TestAndroidAppState::widthChange()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, railLayout);
    QFETCH(bool, extendedRailLayout);
    QFETCH(Status, statusAfterChange);
    QFETCH(double, settledValue);

    const auto state = settledAt({from});
    // Kept as copies because the expected number of notifications depends on the old flags. From
    // 1300 to 1500 both flags change, yet they are announced together, once.
    const bool layoutWas[] = {state->railLayout(), state->extendedRailLayout()};
    const double valueBefore = state->controllerValue();
    QSignalSpy layout(state.get(), &AndroidAppState::layoutChanged);
    QSignalSpy values(state.get(), &AndroidAppState::valuesChanged);
    state->setViewWidth(to);

    QCOMPARE(state->railLayout(), railLayout);
    QCOMPARE(state->extendedRailLayout(), extendedRailLayout);
    QCOMPARE(layout.count(), layoutWas[0] != railLayout || layoutWas[1] != extendedRailLayout ? 1 : 0);
    QCOMPARE(state->status(), statusAfterChange);
    QCOMPARE(state->controllerValue(), valueBefore); // a run starts where the controller stands
    const bool runs = statusAfterChange == Status::Forward || statusAfterChange == Status::Reverse;
    QCOMPARE(state->isRunning(), runs);
    if (!runs) {
        QCOMPARE(values.count(), 0);
    }

    // Stops 16 ms short, at 984 of 1000, where a run must still be going; the next 16 ms must end
    // it. Together the two steps pin the length of the run from both sides.
    m_clock->advanceBy(AndroidAppState::controllerDuration() - 16);
    QCOMPARE(state->isRunning(), runs);
    m_clock->advanceBy(16);
    QVERIFY(!state->isRunning());
    QCOMPARE(state->controllerValue(), settledValue);
    QCOMPARE(state->status(), settledValue == 1.0 ? Status::Completed : Status::Dismissed);
}

// Times count from the change of width, while the controller may move either way: 450 ms after it
// the controller is at 0.45 on the way to the rail and at 0.55 on the way to the bar. That is why
// each direction has a table of its own.
void TestAndroidAppState::timeline_data()
{
    QTest::addColumn<QList<double>>("before"); // the first placement, then widths run to their ends
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("atMs");
    QTest::addColumn<double>("barHeight");
    QTest::addColumn<double>("barOffset");
    QTest::addColumn<double>("railWidth");
    QTest::addColumn<double>("railOffset");

    struct Row {
        int atMs;
        double barHeight, barOffset, railWidth, railOffset;
    };
    // Bar to rail: the bar keeps its full height and place until 400 ms and is gone at 500; the rail grows from
    // 600 to 900 ms and slides in from 700 to 1000.
    const Row toRail[] = {
        {0, 1, 0, 0, -1},   {400, 1, 0, 0, -1},      {450, moving, moving, 0, -1}, {500, 0, 1, 0, -1},
        {600, 0, 1, 0, -1}, {700, 0, 1, moving, -1}, {800, 0, 1, moving, moving},  {900, 0, 1, 1, moving},
        {1000, 0, 1, 1, 0},
    };
    // Rail to bar: the rail keeps its full width and place until 400 ms and is gone at 500; the bar grows from
    // 600 to 900 ms and slides up from 700 to 1000.
    const Row toBar[] = {
        {0, 0, 1, 1, 0},     {400, 0, 1, 1, 0},       {450, 0, 1, moving, moving},  {500, 0, 1, 0, -1},
        {600, 0, 1, 0, -1},  {700, moving, 1, 0, -1}, {800, moving, moving, 0, -1}, {900, 1, moving, 0, -1},
        {1000, 1, 0, 0, -1},
    };
    // The rows come in by reference to keep their array type; taken by value the array would decay
    // to a pointer, which the range loop cannot walk.
    const auto add = [](const char *change, const QList<double> &before, double width, const auto &rows) {
        for (const Row &row : rows) {
            QTest::addRow("%s at %d ms", change, row.atMs)
                << before << width << row.atMs << row.barHeight << row.barOffset << row.railWidth << row.railOffset;
        }
    };
    add("bar to rail", {900.0}, 1000.0, toRail);
    add("rail to bar", {1000.0}, 900.0, toBar);
    // The second run of a state takes its own direction, not the one of the run before.
    add("rail to bar after a run to the rail", {900.0, 1000.0}, 900.0, toBar);
    add("bar to rail after a run to the bar", {1000.0, 900.0}, 1000.0, toRail);
    // The extended rail uses the same table as the plain one, since the outputs depend on the
    // controller and its direction, not on which rail arrives.
    add("bar to extended rail", {700.0}, 1500.0, toRail);
}

void TestAndroidAppState::timeline()
{
    QFETCH(QList<double>, before);
    QFETCH(double, width);
    QFETCH(int, atMs);
    QFETCH(double, barHeight);
    QFETCH(double, barOffset);
    QFETCH(double, railWidth);
    QFETCH(double, railOffset);

    const auto state = settledAt(before);
    state->setViewWidth(width);
    // Jumps to the moment in one step, so a row tests the value at that time without the ticks
    // before it. For the rows at 0 ms this advances nothing and reads the start of the run.
    m_clock->advanceBy(atMs);

    // Put together before the checks so that a failing one reports all outputs of that moment, not
    // just its own.
    const QString seen = u"controller %1: bar %2 × height, offset %3; rail %4 × width, offset %5"_s.arg(
        QString::number(state->controllerValue()), QString::number(state->barHeightFactor()),
        QString::number(state->barOffset()), QString::number(state->railWidthFactor()),
        QString::number(state->railOffset()));
    QVERIFY2(matches(state->barHeightFactor(), barHeight, 0, 1), qPrintable(seen));
    QVERIFY2(matches(state->barOffset(), barOffset, 0, 1), qPrintable(seen));
    QVERIFY2(matches(state->railWidthFactor(), railWidth, 0, 1), qPrintable(seen));
    // The rail's offset runs from -1 (out of sight) to 0 (in place), unlike the other three
    // outputs, which lie between 0 and 1.
    QVERIFY2(matches(state->railOffset(), railOffset, -1, 0), qPrintable(seen));
    QCOMPARE(state->isRunning(), atMs < AndroidAppState::controllerDuration());
}

void TestAndroidAppState::outputsMoveOneWay_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("bar to rail") << 900.0 << 1000.0;
    QTest::newRow("rail to bar") << 1000.0 << 900.0;
}

// Walks a whole run in steps of 16 ms and compares each reading with the one before. This catches
// a jump back or an overshoot between the moments that the timeline table samples.
void TestAndroidAppState::outputsMoveOneWay()
{
    QFETCH(double, from);
    QFETCH(double, to);

    const auto state = settledAt({from});
    // Multiplying a difference by the sign lets one set of checks serve both directions: outputs
    // that grow with the rail must give a result of at least 0, those of the bar at most 0.
    const double sign = to > from ? 1.0 : -1.0; // + while the rail arrives
    state->setViewWidth(to);
    QSignalSpy values(state.get(), &AndroidAppState::valuesChanged);
    struct Outputs {
        double controller, rail, bar, railWidth, railOffset, barHeight, barOffset;
    };
    const auto read = [&] {
        return Outputs{state->controllerValue(), state->railAnimationValue(), state->barAnimationValue(),
                       state->railWidthFactor(), state->railOffset(),         state->barHeightFactor(),
                       state->barOffset()};
    };
    Outputs last = read();
    // 1000 is no multiple of 16, so the run ends in the 63rd step, at 1008 ms. The limit of 1016
    // lets that step through and stops the loop at 1024 should a run not end.
    for (int ms = 16; state->isRunning(); ms += 16) {
        QVERIFY2(ms <= AndroidAppState::controllerDuration() + 16, "the run does not end");
        const qsizetype ticks = values.count();
        m_clock->advanceBy(16);
        QVERIFY2(values.count() > ticks, qPrintable(u"no notification at %1 ms"_s.arg(ms)));
        const Outputs now = read();
        const QString at = u"at %1 ms"_s.arg(ms);
        // The controller must really move in each step, hence the strict comparison. The outputs
        // below may stand still, as they rest for long parts of the run.
        QVERIFY2(sign * (now.controller - last.controller) > 0, qPrintable(at));
        QVERIFY2(sign * (now.rail - last.rail) >= 0 && now.rail >= 0 && now.rail <= 1, qPrintable(at));
        QVERIFY2(sign * (now.bar - last.bar) <= 0 && now.bar >= 0 && now.bar <= 1, qPrintable(at));
        QVERIFY2(sign * (now.railWidth - last.railWidth) >= 0 && now.railWidth >= 0 && now.railWidth <= 1,
                 qPrintable(at));
        QVERIFY2(sign * (now.railOffset - last.railOffset) >= 0 && now.railOffset >= -1 && now.railOffset <= 0,
                 qPrintable(at));
        QVERIFY2(sign * (now.barHeight - last.barHeight) <= 0 && now.barHeight >= 0 && now.barHeight <= 1,
                 qPrintable(at));
        QVERIFY2(sign * (now.barOffset - last.barOffset) >= 0 && now.barOffset >= 0 && now.barOffset <= 1,
                 qPrintable(at));
        // The linear views of the controller.
        QCOMPARE(now.rail, std::clamp((now.controller - 0.5) / 0.5, 0.0, 1.0));
        // The two views split the run at its middle. With the controller at 0.25 the rail view is
        // 0 and the bar view 0.5; at 0.75 the rail view is 0.5 and the bar view 0.
        QCOMPARE(now.bar, 1.0 - std::clamp(now.controller / 0.5, 0.0, 1.0));
        last = now;
    }
    QCOMPARE(state->controllerValue(), to > from ? 1.0 : 0.0);
}

void TestAndroidAppState::turningRoundKeepsTheCurves_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");

    // Turned round at 450 ms, the leaving element (the bar, or the rail) is a tenth of the way back. Were the
    // curves to follow the new direction, it would stay invisible until a fifth; with the kept ones it is
    // already half grown.
    QTest::newRow("bar to rail, back to the bar") << 900.0 << 1000.0;
    QTest::newRow("rail to bar, back to the rail") << 1000.0 << 900.0;
}

// Interrupts a run at 450 ms by going back to the first width. Size and offset of the leaving
// element must go on without a jump and follow the curves they left on.
void TestAndroidAppState::turningRoundKeepsTheCurves()
{
    QFETCH(double, from);
    QFETCH(double, to);

    const auto state = settledAt({from});
    const bool toRail = to > from;
    const auto leavingSize = [&] { return toRail ? state->barHeightFactor() : state->railWidthFactor(); };
    // The rail's offset is negated so that both elements read alike: 0 in place, towards 1 when
    // leaving.
    const auto leavingOffset = [&] { return toRail ? state->barOffset() : -state->railOffset(); };

    state->setViewWidth(to);
    // Half way through the 400 to 500 ms in which the element leaves, so its size is strictly
    // between 0 and 1 and a jump at the turn would show.
    m_clock->advanceBy(450);
    QCOMPARE(state->controllerValue(), toRail ? 0.45 : 0.55);
    const double sizeBefore = leavingSize();
    QVERIFY(sizeBefore > 0 && sizeBefore < 1);

    state->setViewWidth(from);
    QCOMPARE(state->status(), toRail ? Status::Reverse : Status::Forward);
    QCOMPARE(state->controllerValue(), toRail ? 0.45 : 0.55);
    QCOMPARE(leavingSize(), sizeBefore); // no jump where the run turns

    // The element comes back on the curves of the first run: a fifth of the way back it is whole and in place,
    // and it stays so.
    m_clock->advanceBy(50);
    // The 50 ms undo the second half of the leaving stretch: the controller is back at 0.4, or at
    // 0.6 on the rail's side, where the element had not yet begun to go.
    QCOMPARE(leavingSize(), 1.0);
    QCOMPARE(leavingOffset(), 0.0);
    m_clock->advanceBy(100);
    QCOMPARE(leavingSize(), 1.0);
    QCOMPARE(leavingOffset(), 0.0);

    // The way back is as long as the way out was.
    m_clock->advanceBy(284);
    // 50 + 100 + 284 makes 434 ms, 16 short of the 450 that the way out took. The run back covers
    // the distance left to it, not a full 1000 ms.
    QVERIFY(state->isRunning());
    m_clock->advanceBy(16);
    QVERIFY(!state->isRunning());
    QCOMPARE(state->controllerValue(), toRail ? 0.0 : 1.0);
    QCOMPARE(state->status(), toRail ? Status::Dismissed : Status::Completed);
}

void TestAndroidAppState::rightToLeftAtRest()
{
    // In the bar layout the hidden rail waits off the edge where lines start: left, or right when right to left.
    const auto state = settledAt({900});
    QCOMPARE(state->railOffset(), -1.0);
    QSignalSpy values(state.get(), &AndroidAppState::valuesChanged);
    state->setRightToLeft(true);
    // No run is going, so nothing would tick on its own: the change of direction has to announce
    // the mirrored offset itself.
    QCOMPARE(values.count(), 1);
    QCOMPARE(state->railOffset(), 1.0);

    // Sliding in from the right: out of sight until 700 ms, moving, in place at 1000.
    state->setViewWidth(1000);
    // The first number is a step, not a time: the readings fall at 0, 700, 850 and 1000 ms. The
    // first pair is written with its type so that the others can be plain braces.
    for (const auto &[ms, expected] : {std::pair{0, 1.0}, {700, 1.0}, {150, moving}, {150, 0.0}}) {
        m_clock->advanceBy(ms);
        QVERIFY2(matches(state->railOffset(), expected, 0, 1), qPrintable(QString::number(state->railOffset())));
    }
    // A rail in place has offset 0 in both directions, so this shows no change until the rail
    // leaves again, now to the left.
    state->setRightToLeft(false);
    QCOMPARE(state->railOffset(), 0.0);
    state->setViewWidth(900);
    m_clock->advanceBy(AndroidAppState::controllerDuration());
    QCOMPARE(state->railOffset(), -1.0);
}

// Valid indices are 0 to 3. A notification counts a real change, so repeating an index or passing
// one outside the range adds none and keeps the last valid choice: 3 followed by -1 stays at 3
// with one notification.
void TestAndroidAppState::handleScreenChanged_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("notifications");

    QTest::newRow("starts at Home") << QList<int>{} << 0 << 0;
    QTest::newRow("Work") << QList<int>{2} << 2 << 1;
    QTest::newRow("Company, then Showroom") << QList<int>{3, 1} << 1 << 2;
    QTest::newRow("the selected one again") << QList<int>{2, 2} << 2 << 1;
    QTest::newRow("Home while at Home") << QList<int>{0} << 0 << 0;
    QTest::newRow("below the range") << QList<int>{3, -1} << 3 << 1;
    QTest::newRow("above the range") << QList<int>{1, 4} << 1 << 1;
}

void TestAndroidAppState::handleScreenChanged()
{
    QFETCH(QList<int>, indices);
    QFETCH(int, selected);
    QFETCH(int, notifications);

    AndroidAppState state;
    QSignalSpy changed(&state, &AndroidAppState::selectedScreenChanged);
    for (const int index : indices) {
        state.handleScreenChanged(index);
    }
    QCOMPARE(state.selectedScreen(), selected);
    QCOMPARE(changed.count(), notifications);
}

// Drives the layout back and forth over both limits, with runs in all stages, and expects the
// choice made in the bar to stay without a single notification.
void TestAndroidAppState::selectedScreenSurvivesResizes()
{
    AndroidAppState state;
    state.setViewWidth(800);
    state.handleScreenChanged(2); // chosen in the bottom bar
    QSignalSpy changed(&state, &AndroidAppState::selectedScreenChanged);
    const double widths[] = {1000, 1500, 951, 950,  1401, 1400, 300,  2000, 949,  1180,
                             600,  1399, 800, 1600, 1000, 900,  1450, 700,  1300, 960};
    static_assert(std::size(widths) == 20);
    int step = 0;
    for (const double width : widths) {
        state.setViewWidth(width);
        // The advances repeat as 0, 300, 600 and 900 ms, each shorter than a run. The first three
        // widths carry one run on to 0.9; 950 then turns it round, and its 900 ms bring the
        // controller back to 0.
        m_clock->advanceBy((step++ % 4) * 300); // some runs end, others are turned round
        QCOMPARE(state.selectedScreen(), 2);
    }
    // The last width, 960, calls for the rail, and a whole duration is enough to reach it from
    // wherever the controller stands.
    m_clock->advanceBy(AndroidAppState::controllerDuration());
    QVERIFY(state.railLayout());
    QCOMPARE(state.controllerValue(), 1.0);
    QCOMPARE(state.selectedScreen(), 2);
    QCOMPARE(changed.count(), 0);
}

void TestAndroidAppState::screenSelectedNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("Home") << 0 << u"ScreenSelected.screen1"_s;
    QTest::newRow("Showroom") << 1 << u"ScreenSelected.screen2"_s;
    QTest::newRow("Work") << 2 << u"ScreenSelected.screen3"_s;
    QTest::newRow("Company") << 3 << u"ScreenSelected.screen4"_s;
    QTest::newRow("before the first") << -1 << QString();
    QTest::newRow("after the last") << 4 << QString();
}

// An empty name in the table stands for "no such screen". It decides which branch applies, so a
// valid index must give a value and an invalid one must not.
void TestAndroidAppState::screenSelectedNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    const std::optional<ScreenSelected::Value> screen = ScreenSelected::fromIndex(index);
    QCOMPARE(screen.has_value(), !name.isEmpty());
    if (screen) {
        QCOMPARE(static_cast<int>(*screen), index);
        QCOMPARE(ScreenSelected::toString(*screen), name);
    } else {
        // The cast goes round fromIndex, so toString has to answer -1 and 4 with an empty name by
        // itself.
        QCOMPARE(ScreenSelected::toString(static_cast<ScreenSelected::Value>(index)), QString());
    }
}

// Creates the state from a piece of QML, which needs the type and the enum registered in the
// module, the width as a writable property and handleScreenChanged callable from a handler.
void TestAndroidAppState::usableFromQml()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zelvano\n"
                      "AndroidAppState {\n"
                      "    property int work: ScreenSelected.screen3\n"
                      "    viewWidth: 1180\n"
                      "    Component.onCompleted: handleScreenChanged(work)\n"
                      "}\n",
                      QUrl(u"qrc:/qt/qml/ZelvanoTests/state.qml"_s));
    // The caller owns what create() returns. Declared after the engine, the object is also
    // destroyed before it. On an error the pointer is null and the message comes from the
    // component.
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("railLayout").toBool(), true);
    // Already 1 without advancing the clock, because the width bound in QML is the first one and
    // is placed at once.
    QCOMPARE(object->property("railWidthFactor").toDouble(), 1.0);
    QCOMPARE(object->property("selectedScreen").toInt(), 2);
}

QTEST_MAIN(TestAndroidAppState)
#include "tst_android_app_state.moc"
