/*
 * Drives SystemBrightness through a FakeChannel that holds its answers back, so that the state
 * between a question and its answer can be checked. start asks for colorScheme; a usable answer
 * settles the setting and leads to a colorSchemeChange call, and each change reported there leads
 * to the next such call. An override hides the system setting without ending this chain.
 */
#include "fake_channel.h"
#include "services/system_brightness.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString colorScheme = u"system_theme.colorScheme"_s;
const QString colorSchemeChange = u"system_theme.colorSchemeChange"_s;

// The same object serves as the service's answer and as the argument of the change call.
QJsonObject scheme(bool dark)
{
    return {{u"dark"_s, dark}};
}

} // namespace

/// Tests of the app's light/dark setting as the platform's system theme service reports it.
class TestSystemBrightness : public QObject {
    Q_OBJECT

private slots:
    void withoutServiceItIsLightAtOnce();
    void firstAnswer_data();
    void firstAnswer();
    void changesAreFollowed();
    void overrideWinsOverEveryChange();
    void stoppedStartHearsNoMore();
};

void TestSystemBrightness::withoutServiceItIsLightAtOnce()
{
    FakeChannel channel;
    SystemBrightness brightness(nullptr);
    QSignalSpy resolved(&brightness, &SystemBrightness::resolvedChanged);
    brightness.start(channel);
    QVERIFY(brightness.isResolved());
    QVERIFY(!brightness.isDark());
    // Resolved is signalled even though the value stays at its default, light, so a listener is
    // not left waiting.
    QCOMPARE(resolved.count(), 1);
    QVERIFY(channel.calls.isEmpty());
}

void TestSystemBrightness::firstAnswer_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QJsonValue>("result");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("watches"); // asks for the next change

    QTest::newRow("dark") << true << QJsonValue(scheme(true)) << true << true;
    QTest::newRow("light") << true << QJsonValue(scheme(false)) << false << true;
    // This row and the two below settle on light and ask for no changes: a failed call, an answer
    // without the member, and a string where a JSON bool is needed.
    QTest::newRow("failure") << false << QJsonValue(u"no portal"_s) << false << false;
    QTest::newRow("no member") << true << QJsonValue(QJsonObject()) << false << false;
    QTest::newRow("member of another kind") << true << QJsonValue(QJsonObject{{u"dark"_s, u"yes"_s}}) << false << false;
}

void TestSystemBrightness::firstAnswer()
{
    QFETCH(bool, success);
    QFETCH(QJsonValue, result);
    QFETCH(bool, dark);
    QFETCH(bool, watches);

    FakeChannel channel;
    channel.services = {u"system_theme"_s};
    // Held calls wait until release answers them; both must be held before start, which makes the
    // first call at once.
    channel.held = {colorScheme, colorSchemeChange};
    SystemBrightness brightness(nullptr);
    brightness.start(channel);
    // Nothing is decided before the service answers: a capture waits for it.
    QVERIFY(!brightness.isResolved());
    QCOMPARE(channel.callNames(), QStringList{colorScheme});

    QVERIFY(channel.release(colorScheme, result, success));
    QVERIFY(brightness.isResolved());
    QCOMPARE(brightness.isDark(), dark);
    if (watches) {
        QCOMPARE(channel.callNames(), (QStringList{colorScheme, colorSchemeChange}));
        // The change call carries the value just received, so the service is told what the app
        // already knows.
        QCOMPARE(channel.calls.last().arguments, scheme(dark));
    } else {
        QCOMPARE(channel.callNames(), QStringList{colorScheme});
    }
}

void TestSystemBrightness::changesAreFollowed()
{
    FakeChannel channel;
    channel.services = {u"system_theme"_s};
    channel.held = {colorScheme, colorSchemeChange};
    SystemBrightness brightness(nullptr);
    QSignalSpy darkChanged(&brightness, &SystemBrightness::darkChanged);
    brightness.start(channel);
    QVERIFY(channel.release(colorScheme, scheme(false)));
    // Light was the value before the answer too, so nothing has changed and no signal is due.
    QCOMPARE(darkChanged.count(), 0);

    QVERIFY(channel.release(colorSchemeChange, scheme(true)));
    QVERIFY(brightness.isDark());
    // The answer has already led to a new change call, now with dark as the known value; the next
    // release answers that one.
    QCOMPARE(channel.calls.last().arguments, scheme(true));
    QVERIFY(channel.release(colorSchemeChange, scheme(false)));
    QVERIFY(!brightness.isDark());
    QCOMPARE(darkChanged.count(), 2);

    // A service that closes (the engine shutting down) is not asked again; the last answer stays.
    QVERIFY(channel.release(colorSchemeChange, u"closed"_s, false));
    QVERIFY(channel.pending.isEmpty());
    QVERIFY(!brightness.isDark());
}

void TestSystemBrightness::overrideWinsOverEveryChange()
{
    FakeChannel channel;
    channel.services = {u"system_theme"_s};
    channel.held = {colorScheme, colorSchemeChange};
    SystemBrightness brightness(nullptr);
    QSignalSpy darkChanged(&brightness, &SystemBrightness::darkChanged);
    // Set before start, so that not even the first answer can show through.
    brightness.setOverride(false);
    QVERIFY(brightness.hasOverride());
    brightness.start(channel);
    QVERIFY(channel.release(colorScheme, scheme(true)));
    QVERIFY(channel.release(colorSchemeChange, scheme(false)));
    // The system ends on dark. These answers are hidden but still kept, which is what removing the
    // override below relies on.
    QVERIFY(channel.release(colorSchemeChange, scheme(true)));
    QVERIFY(!brightness.isDark());
    QCOMPARE(darkChanged.count(), 0);

    // Without the override the latest system setting shows.
    brightness.setOverride(std::nullopt);
    QVERIFY(brightness.isDark());
    QCOMPARE(darkChanged.count(), 1);
    brightness.setOverride(true);
    // Dark was already showing, so an override with the same value sends no signal.
    QCOMPARE(darkChanged.count(), 1);
    brightness.setOverride(false);
    QVERIFY(!brightness.isDark());
    QCOMPARE(darkChanged.count(), 2);
}

void TestSystemBrightness::stoppedStartHearsNoMore()
{
    FakeChannel channel;
    channel.services = {u"system_theme"_s};
    channel.held = {colorScheme, colorSchemeChange};
    SystemBrightness brightness(nullptr);
    brightness.start(channel);
    // Leaves a change call of the first start pending, for the second start to make stale.
    QVERIFY(channel.release(colorScheme, scheme(false)));

    // Started again: the first start's change watch is stale.
    brightness.start(channel);
    // This answers the first start's call: its dark value must be dropped, and the app stays light
    // until the second start gets its own answer.
    QVERIFY(channel.release(colorSchemeChange, scheme(true)));
    QVERIFY(!brightness.isDark());
    QVERIFY(channel.release(colorScheme, scheme(true)));
    QVERIFY(brightness.isDark());

    brightness.stop();
    // The call is still pending in the channel after stop, so its answer does arrive; it must
    // neither change the value nor lead to another call.
    QVERIFY(channel.release(colorSchemeChange, scheme(false)));
    QVERIFY(brightness.isDark());
    QVERIFY(channel.pending.isEmpty());
}

QTEST_GUILESS_MAIN(TestSystemBrightness)
#include "tst_system_brightness.moc"
