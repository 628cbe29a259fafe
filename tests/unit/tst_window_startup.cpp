/*
 * Runs WindowStartup against a FakeChannel and checks which calls it sends, in what order and with
 * what values. Each test sets up the channel, builds the startup from one platform's flags, calls
 * run with a callback, and then reads what the channel recorded. Holding or failing chosen calls
 * shows which steps the callback waits for and which ones may go wrong without stopping the rest.
 */
#include "fake_channel.h"
#include "services/window_startup.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The services of Windows and macOS together, given to the channel whatever the platform. A
// platform that makes no calls therefore does so by its flags, not because a service is absent.
const QSet<QString> desktopServices{u"window_manager"_s, u"window_effects"_s, u"macos_window_utils"_s};

} // namespace

class TestWindowStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with sequencePerPlatform by the _data suffix and runs that test once
    // per row.
    void sequencePerPlatform_data();
    void sequencePerPlatform();
    void windowsValues();
    void macValues();
    void rootWaitsForAwaitedStepsOnly();
    void failedStepDoesNotStopStartup();
    void missingServiceIsSkipped();
};

void TestWindowStartup::sequencePerPlatform_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("windows") << Platform::Windows << QStringList{u"window_effects.initialize"_s,
                                                                 u"window_effects.setEffect"_s,
                                                                 u"window_manager.ensureInitialized"_s,
                                                                 u"window_manager.waitUntilReadyToShow"_s,
                                                                 u"window_manager.show"_s,
                                                                 u"window_manager.focus"_s};
    QTest::newRow("macos") << Platform::MacOS
                           << QStringList{u"macos_window_utils.applyConfiguration"_s,
                                          u"window_manager.ensureInitialized"_s,
                                          u"window_manager.waitUntilReadyToShow"_s, u"window_manager.show"_s,
                                          u"window_manager.focus"_s};
    // No calls are expected from here on, yet the callback must still run, as the test checks
    // `prepared` for these rows too.
    QTest::newRow("linux") << Platform::Linux << QStringList();
    QTest::newRow("android") << Platform::Android << QStringList();
    QTest::newRow("ios") << Platform::IOS << QStringList();
    QTest::newRow("web") << Platform::Web << QStringList();
}

void TestWindowStartup::sequencePerPlatform()
{
    QFETCH(Platform, platform);
    QFETCH(QStringList, calls);
    FakeChannel channel;
    channel.services = desktopServices;
    WindowStartup startup(channel, OsFlags::forPlatform(platform));
    bool prepared = false;
    startup.run([&prepared] { prepared = true; });
    // Checked right after run with no event loop in between, so the callback has to come before
    // run returns when nothing is held.
    QVERIFY(prepared);
    QCOMPARE(channel.callNames(), calls);
}

void TestWindowStartup::windowsValues()
{
    FakeChannel channel;
    channel.services = desktopServices;
    WindowStartup startup(channel, OsFlags::forPlatform(Platform::Windows));
    startup.run([] {});
    // The indexes follow the order of the "windows" row: 1 is setEffect and 3 is
    // waitUntilReadyToShow. A step added before them shifts both.
    const QJsonObject effect = channel.calls.at(1).arguments;
    QCOMPARE(effect.value(u"effect"_s).toInt(), 3);
    QCOMPARE(effect.value(u"color"_s).toDouble(), 0.0);
    QCOMPARE(effect.value(u"dark"_s).toBool(), true);
    const QJsonObject options = channel.calls.at(3).arguments;
    QCOMPARE(options.value(u"width"_s).toInt(), 1180);
    QCOMPARE(options.value(u"height"_s).toInt(), 760);
    QCOMPARE(options.value(u"center"_s).toBool(), true);
    QCOMPARE(options.value(u"backgroundColor"_s).toDouble(), 0.0);
    QCOMPARE(options.value(u"skipTaskbar"_s).toBool(), false);
    QCOMPARE(options.value(u"titleBarStyle"_s).toString(), u"normal"_s);
}

void TestWindowStartup::macValues()
{
    FakeChannel channel;
    channel.services = desktopServices;
    WindowStartup startup(channel, OsFlags::forPlatform(Platform::MacOS));
    startup.run([] {});
    const QJsonObject configuration = channel.calls.at(0).arguments;
    QCOMPARE(configuration.value(u"titlebarTransparent"_s).toBool(), true);
    QCOMPARE(configuration.value(u"titleHidden"_s).toBool(), true);
    QCOMPARE(configuration.value(u"toolbarStyle"_s).toString(), u"unified"_s);
    // Index 2 here, not 3 as on Windows, because macOS has a single call before ensureInitialized.
    const QJsonObject options = channel.calls.at(2).arguments;
    QCOMPARE(options.value(u"width"_s).toInt(), 1280);
    QCOMPARE(options.value(u"height"_s).toInt(), 860);
    QCOMPARE(options.value(u"titleBarStyle"_s).toString(), u"hidden"_s);
    QCOMPARE(options.value(u"windowButtonVisibility"_s).toBool(), true);
}

void TestWindowStartup::rootWaitsForAwaitedStepsOnly()
{
    FakeChannel channel;
    channel.services = desktopServices;
    // Held calls stay unanswered until release, so the startup can be examined part way. It has to
    // be set before run, which sends the first of them.
    channel.held = {u"window_effects.setEffect"_s, u"window_manager.waitUntilReadyToShow"_s};
    WindowStartup startup(channel, OsFlags::forPlatform(Platform::Windows));
    bool prepared = false;
    startup.run([&prepared] { prepared = true; });
    QVERIFY(!prepared); // the effect is awaited
    QCOMPARE(channel.callNames().last(), u"window_effects.setEffect"_s);

    QVERIFY(channel.release(u"window_effects.setEffect"_s));
    QVERIFY(prepared); // the wait for the window is not
    QCOMPARE(channel.callNames().last(), u"window_manager.waitUntilReadyToShow"_s);

    QVERIFY(channel.release(u"window_manager.waitUntilReadyToShow"_s));
    // Calls 0 to 3 are initialize, setEffect, ensureInitialized and waitUntilReadyToShow, so
    // mid(4) leaves what follows the wait. The extra parentheses keep the macro from splitting the
    // list at its comma.
    QCOMPARE(channel.callNames().mid(4), (QStringList{u"window_manager.show"_s, u"window_manager.focus"_s}));
}

void TestWindowStartup::failedStepDoesNotStopStartup()
{
    FakeChannel channel;
    channel.services = desktopServices;
    channel.failing = {u"window_effects.initialize"_s};
    WindowStartup startup(channel, OsFlags::forPlatform(Platform::Windows));
    bool prepared = false;
    // Has to come before run, and the text must match exactly: Qt Test fails the test if the
    // announced warning never appears.
    QTest::ignoreMessage(QtWarningMsg, "window_effects.initialize failed: refused");
    startup.run([&prepared] { prepared = true; });
    QVERIFY(prepared);
    // Six is the full Windows sequence, the refused call included.
    QCOMPARE(channel.calls.size(), 6);
}

void TestWindowStartup::missingServiceIsSkipped()
{
    FakeChannel channel;
    // Without macos_window_utils, the applyConfiguration call that opens the macOS sequence must
    // not be recorded, which makes ensureInitialized the first.
    channel.services = {u"window_manager"_s};
    WindowStartup startup(channel, OsFlags::forPlatform(Platform::MacOS));
    bool prepared = false;
    startup.run([&prepared] { prepared = true; });
    QVERIFY(prepared);
    QCOMPARE(channel.callNames().first(), u"window_manager.ensureInitialized"_s);
}

// Creates a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestWindowStartup)
#include "tst_window_startup.moc"
