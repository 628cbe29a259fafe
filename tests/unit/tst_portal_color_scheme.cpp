/*
 * Checks how PortalColorScheme settles on dark or light from a portal's answer, the desktop's own
 * setting, or neither. One dbus-daemon is started for the whole run; a test that needs it opens a
 * fresh server and client connection through startPortal or servePortal, and cleanup drops both
 * again. FakePortal queues the incoming Read calls, so a test can look at the state before an
 * answer, then answer, fail or stay silent. FakeDesktop stands in for the fallback and counts how
 * often it is asked, which shows who decided. The remaining tests cover bus discovery and the
 * GNOME settings reader and watch, the latter two on a schema compiled into a temporary folder.
 */
#include "bus_probe.h"
#include "hostile_bus.h"
#include "portal_color_scheme.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// GIO's headers use `signals` as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace Qt::StringLiterals;

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalSettings = u"org.freedesktop.portal.Settings"_s;
const QString appearance = u"org.freedesktop.appearance"_s;
const QString colorScheme = u"color-scheme"_s;

// These are uint so that a QVariant made from them travels as a D-Bus unsigned integer; a plain
// int would go out as a different D-Bus type.
constexpr uint noPreference = 0;
constexpr uint preferDark = 1;
constexpr uint preferLight = 2;

/// The desktop's own setting as the fallback reader gives it, and how often it was asked.
struct FakeDesktop {
    // Empty stands for a desktop that gives no answer, which the tests expect to end up as light.
    std::optional<bool> dark;
    int asked = 0;

    // The returned function keeps a pointer to this object, so the FakeDesktop must stay where it
    // is and outlive the PortalColorScheme that uses it. The tests declare it first for that
    // reason. Changing `dark` later changes the next answer.
    [[nodiscard]] PortalColorScheme::FallbackReader reader()
    {
        return [this] {
            ++asked;
            return dark;
        };
    }
};

} // namespace

/// The settings interface of a desktop portal. Every Read waits until the test answers it.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(const QDBusConnection &bus)
        : m_bus(bus)
    {}

    // Calls received and not yet answered, oldest first. answer() and fail() each take one from
    // the front, so every call gets at most one reply.
    QList<QDBusMessage> reads;

    /// Answers the oldest read with `value` as the reply's variant.
    void answer(const QVariant &value)
    {
        // A failed QVERIFY returns from this helper only. The calling test runs on with the
        // failure recorded, and usually stops at its next check.
        QVERIFY(!reads.isEmpty());
        // Read's result is one variant, so the value is always wrapped once here. answer(1U) sends
        // a variant holding 1; answer(QVariant::fromValue(QDBusVariant(1U))) sends a variant
        // holding a variant holding 1.
        QVERIFY(m_bus.send(reads.takeFirst().createReply(QVariant::fromValue(QDBusVariant(value)))));
    }

    // Answers the oldest read with a D-Bus error of the given name instead of a value.
    void fail(const QString &errorName)
    {
        QVERIFY(!reads.isEmpty());
        QVERIFY(m_bus.send(reads.takeFirst().createErrorReply(errorName, u"no such setting"_s)));
    }

    // Unlike most answers in these tests, the value is wrapped only once here: callers pass the
    // bare number and the signal's third argument is the variant around it.
    void emitSettingChanged(const QString &nameSpace, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, portalSettings, u"SettingChanged"_s);
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(m_bus.send(signal));
    }

public slots:
    // The slot's name and parameters form the D-Bus method, so they must match what the client
    // calls. Q_SCRIPTABLE is needed because the object is registered with ExportScriptableSlots,
    // which leaves out plain slots.
    Q_SCRIPTABLE QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        Q_UNUSED(nameSpace);
        Q_UNUSED(key);
        // Tells QtDBus to send no reply when the slot returns. Without it the empty variant below
        // would go out at once and the test could not choose the moment or the content of the
        // answer.
        setDelayedReply(true);
        // message() is meaningful only while the call is being handled, so the message is stored
        // now; the later reply is built from it.
        reads.append(message());
        return {};
    }

private:
    QDBusConnection m_bus;
};

/// Tests of the system's light/dark setting against a fake portal on a private bus, and of its fallbacks.
class TestPortalColorScheme : public QObject {
    Q_OBJECT

public:
    // The shape of the portal's reply: a number in one variant, a number in two, a string, or a
    // D-Bus error.
    enum class Reply { Scheme, NestedScheme, Text, Error };
    Q_ENUM(Reply)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void portalIsReadAsynchronously_data();
    void portalIsReadAsynchronously();
    void missingPortalLeavesItToTheDesktop_data();
    void missingPortalLeavesItToTheDesktop();
    void portalChangesAreFollowed();
    void otherSettingsAreIgnored_data();
    void otherSettingsAreIgnored();
    void restartLeavesTheFirstBus();
    void busWithoutConnectionAnswersAtOnce_data();
    void busWithoutConnectionAnswersAtOnce();
    void silentPortalLeavesItToTheDesktopUntilItAnswers();
    void busIsFoundWithoutWaiting_data();
    void busIsFoundWithoutWaiting();
    void unansweringBusResolvesByTheDeadline_data();
    void unansweringBusResolvesByTheDeadline();
    void sessionBusAddress();

    void gnomeReaderReadsTheColorSchemeKey();
    void gnomeWatchFollowsTheKey();
    void desktopChangeCountsWhereTheDesktopDecides_data();
    void desktopChangeCountsWhereTheDesktopDecides();

private:
    [[nodiscard]] bool startPortal();
    /// Starts the private bus and serves a fake portal on it; false (with the failure reported) when it cannot.
    [[nodiscard]] bool servePortal();

    // Holds the schema, the bus configuration and the sockets. It is declared before m_daemon and
    // so destroyed after it, which keeps the folder in place while the daemon object exists.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    // Why the private bus is unavailable, empty when it runs. It is kept instead of failing
    // initTestCase, because a failure there would skip every test, also those that need no daemon.
    QString m_daemonError;
    bool m_hasSchema = false;
    // Numbers connection names and socket files. It only grows, so no test meets a name that an
    // earlier one used.
    int m_connections = 0;
    // Optional because a QDBusConnection cannot be default-constructed, and because cleanup has to
    // know whether the test opened any.
    std::optional<QDBusConnection> m_server;
    std::optional<QDBusConnection> m_client;
    std::unique_ptr<FakePortal> m_portal;
};

void TestPortalColorScheme::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());

    // Before anything touches GIO or the session bus: a desktop whose only GNOME schema is ours, and a session bus
    // address that leads nowhere.
    QVERIFY(dir.mkpath(u"schemas"_s) && dir.mkpath(u"data"_s));
    qputenv("GSETTINGS_SCHEMA_DIR", dir.filePath(u"schemas"_s).toLocal8Bit());
    // The memory backend keeps settings inside this process: writes made by the tests never reach
    // the user's real settings, yet other GSettings objects in the process see them.
    qputenv("GSETTINGS_BACKEND", "memory");
    qputenv("XDG_DATA_DIRS", dir.filePath(u"data"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(u"data"_s).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath(u"no-bus"_s).toLocal8Bit());
    {
        // The inner scope closes the file, and so flushes it, before the schema compiler reads the
        // folder.
        QFile schema(dir.filePath(u"schemas/org.gnome.desktop.interface.gschema.xml"_s));
        QVERIFY(schema.open(QIODevice::WriteOnly));
        schema.write(R"(<schemalist>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="color-scheme" type="s"><default>'prefer-dark'</default></key>
  </schema>
</schemalist>
)");
    }
    const QString compiler = QStandardPaths::findExecutable(u"glib-compile-schemas"_s);
    // Stays false when the tool is absent or fails; the two GNOME tests then skip themselves.
    m_hasSchema = !compiler.isEmpty() && QProcess::execute(compiler, {dir.filePath(u"schemas"_s)}) == 0;

    // A bus of our own that can start no services, so no real portal answers in place of the fake.
    QFile config(dir.filePath(u"bus.conf"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                     .arg(m_dir.path())
                     .toUtf8());
    // Flushes the configuration to disk before the daemon, a separate process, opens it.
    config.close();

    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
    if (daemon.isEmpty()) {
        m_daemonError = u"dbus-daemon is not installed (Debian package dbus-daemon)"_s;
        return;
    }
    // With unix:dir the daemon picks the socket's name itself, so the address is known only from
    // what --print-address writes. --nofork keeps the daemon as the direct child, so that
    // terminate() in cleanupTestCase reaches it.
    m_daemon.start(daemon, {u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address"_s});
    // The first output is the address line; waiting for it also means that the daemon has got far
    // enough to be listening.
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead()) {
        m_daemonError = u"dbus-daemon did not start: "_s + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return;
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
}

void TestPortalColorScheme::init()
{
    // Turns any warning during a test into a failure. It is set here and not in initTestCase
    // because Qt Test forgets such patterns after each test.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

// Opens the two connections but serves nothing on them, so used alone it gives a working bus
// without a portal. On false the failure is already reported and the caller just returns.
bool TestPortalColorScheme::startPortal()
{
    if (!m_daemonError.isEmpty()) {
        // QVERIFY contains a bare return and cannot be used in a function returning bool; qFail
        // records the failure and leaves the return to us.
        QTest::qFail(qPrintable(m_daemonError), __FILE__, __LINE__);
        return false;
    }
    // connectToBus hands back the existing connection when the name is already known, so each call
    // needs new names: with the counter at 3 they are "portal-3" and "app-3".
    ++m_connections;
    m_server = QDBusConnection::connectToBus(m_address, u"portal-%1"_s.arg(m_connections));
    m_client = QDBusConnection::connectToBus(m_address, u"app-%1"_s.arg(m_connections));
    if (!m_server->isConnected() || !m_client->isConnected()) {
        QTest::qFail("cannot connect to the private bus", __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool TestPortalColorScheme::servePortal()
{
    if (!startPortal())
        return false;
    m_portal = std::make_unique<FakePortal>(*m_server);
    // The object is registered before the name. Once a client can find the service, its Read
    // therefore finds an object to answer it.
    if (!m_server->registerObject(portalPath, m_portal.get(), QDBusConnection::ExportScriptableSlots) ||
        !m_server->registerService(portalService)) {
        QTest::qFail("cannot serve the fake portal on the private bus", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void TestPortalColorScheme::cleanup()
{
    // The portal holds a copy of the server connection, so it goes first; a connection closes only
    // when its last reference is gone.
    m_portal.reset();
    for (std::optional<QDBusConnection> *bus : {&m_server, &m_client}) {
        if (*bus) {
            // The name is read before the reset, as disconnectFromBus needs it after our own
            // reference has been dropped.
            const QString name = (*bus)->name();
            bus->reset();
            QDBusConnection::disconnectFromBus(name);
        }
    }
}

void TestPortalColorScheme::cleanupTestCase()
{
    // Waiting after the request lets the daemon exit before its QProcess is destroyed.
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TestPortalColorScheme::portalIsReadAsynchronously_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<uint>("scheme");
    QTest::addColumn<std::optional<bool>>("desktop");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("desktopAsked");

    QTest::newRow("dark, wrapped twice as Read sends it")
        << Reply::NestedScheme << preferDark << std::optional<bool>(false) << true << false;
    QTest::newRow("dark, wrapped once") << Reply::Scheme << preferDark << std::optional<bool>(false) << true << false;
    // The last column is false: with a clear answer from the portal, the desktop must not even be
    // consulted.
    QTest::newRow("light beats a dark desktop")
        << Reply::NestedScheme << preferLight << std::optional<bool>(true) << false << false;
    QTest::newRow("no preference, dark desktop")
        << Reply::NestedScheme << noPreference << std::optional<bool>(true) << true << true;
    QTest::newRow("no preference, light desktop")
        << Reply::NestedScheme << noPreference << std::optional<bool>(false) << false << true;
    QTest::newRow("no preference, silent desktop")
        << Reply::NestedScheme << noPreference << std::optional<bool>() << false << true;
    // 7 is none of the three known values and is expected to count like no preference, so the dark
    // desktop decides.
    QTest::newRow("unknown value") << Reply::NestedScheme << 7U << std::optional<bool>(true) << true << true;
    // In this row and the next the scheme column is not sent. The desktop is dark as well, so it
    // is the last column that shows the text "prefer-dark" was not taken for an answer.
    QTest::newRow("not a number") << Reply::Text << preferDark << std::optional<bool>(true) << true << true;
    QTest::newRow("portal without the setting")
        << Reply::Error << preferDark << std::optional<bool>(true) << true << true;
}

void TestPortalColorScheme::portalIsReadAsynchronously()
{
    QFETCH(Reply, reply);
    QFETCH(uint, scheme);
    QFETCH(std::optional<bool>, desktop);
    QFETCH(bool, dark);
    QFETCH(bool, desktopAsked);

    if (!servePortal())
        return;

    FakeDesktop fakeDesktop{desktop};
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy darkChanged(&brightness, &PortalColorScheme::darkChanged);
    QSignalSpy resolvedChanged(&brightness, &PortalColorScheme::resolvedChanged);
    brightness.start(*m_client);

    // The fake lives in this same thread, so it receives the call only while the event loop runs,
    // which QTRY_COMPARE sees to.
    QTRY_COMPARE(m_portal->reads.size(), 1);
    QCOMPARE(m_portal->reads.first().arguments(), QVariantList({appearance, colorScheme}));
    // The call has arrived but is unanswered: the object must still be undecided, report light and
    // leave the desktop alone.
    QVERIFY(!brightness.isResolved());
    QVERIFY(!brightness.isDark());
    QCOMPARE(fakeDesktop.asked, 0);

    switch (reply) {
    case Reply::Scheme:
        m_portal->answer(scheme);
        break;
    case Reply::NestedScheme:
        m_portal->answer(QVariant::fromValue(QDBusVariant(scheme)));
        break;
    case Reply::Text:
        m_portal->answer(u"prefer-dark"_s);
        break;
    case Reply::Error:
        m_portal->fail(u"org.freedesktop.portal.Error.NotFound"_s);
        break;
    }
    QTRY_VERIFY(brightness.isResolved());
    QCOMPARE(brightness.isDark(), dark);
    // The state starts as light, so only a dark result is a change: one signal for dark, none for
    // light, whereas resolvedChanged comes once either way.
    QCOMPARE(darkChanged.count(), dark ? 1 : 0);
    QCOMPARE(resolvedChanged.count(), 1);
    QCOMPARE(fakeDesktop.asked > 0, desktopAsked);
}

void TestPortalColorScheme::missingPortalLeavesItToTheDesktop_data()
{
    QTest::addColumn<std::optional<bool>>("desktop");
    QTest::addColumn<bool>("dark");

    QTest::newRow("dark desktop") << std::optional<bool>(true) << true;
    QTest::newRow("silent desktop") << std::optional<bool>() << false;
}

void TestPortalColorScheme::missingPortalLeavesItToTheDesktop()
{
    QFETCH(std::optional<bool>, desktop);
    QFETCH(bool, dark);

    if (!startPortal())
        return;
    FakeDesktop fakeDesktop{desktop};
    PortalColorScheme brightness(fakeDesktop.reader());
    brightness.start(*m_client);
    // Even the error for a missing service is taken in through the event loop, so nothing is
    // decided right after start().
    QVERIFY(!brightness.isResolved());

    QTRY_VERIFY(brightness.isResolved());
    QCOMPARE(brightness.isDark(), dark);
    QCOMPARE(fakeDesktop.asked, 1);
}

void TestPortalColorScheme::portalChangesAreFollowed()
{
    if (!servePortal())
        return;

    FakeDesktop fakeDesktop{true};
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy darkChanged(&brightness, &PortalColorScheme::darkChanged);
    brightness.start(*m_client);
    QTRY_COMPARE(m_portal->reads.size(), 1);
    m_portal->answer(QVariant::fromValue(QDBusVariant(preferDark)));
    QTRY_VERIFY(brightness.isDark());

    m_portal->emitSettingChanged(appearance, colorScheme, preferLight);
    QTRY_VERIFY(!brightness.isDark());
    m_portal->emitSettingChanged(appearance, colorScheme, preferDark);
    QTRY_VERIFY(brightness.isDark());
    // The desktop is dark here too, so the count of 0 is what proves that the portal's own values
    // made these changes.
    QCOMPARE(fakeDesktop.asked, 0);

    // Back to no preference: the desktop's own setting decides again.
    fakeDesktop.dark = false;
    m_portal->emitSettingChanged(appearance, colorScheme, noPreference);
    QTRY_VERIFY(!brightness.isDark());
    QCOMPARE(fakeDesktop.asked, 1);
    // Light to dark with the first answer, then light, dark, and light again from the desktop:
    // four changes.
    QCOMPARE(darkChanged.count(), 4);
}

void TestPortalColorScheme::otherSettingsAreIgnored_data()
{
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("key");

    // Each row differs from the real setting in just one part, so namespace and key must both be
    // compared.
    QTest::newRow("another key") << appearance << u"accent-color"_s;
    QTest::newRow("another namespace") << u"org.gnome.desktop.interface"_s << colorScheme;
}

void TestPortalColorScheme::otherSettingsAreIgnored()
{
    QFETCH(QString, nameSpace);
    QFETCH(QString, key);

    if (!servePortal())
        return;

    // A desktop without an answer means light, so the no-preference signal below cannot cause a
    // darkChanged of its own.
    FakeDesktop fakeDesktop;
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy darkChanged(&brightness, &PortalColorScheme::darkChanged);
    brightness.start(*m_client);
    QTRY_COMPARE(m_portal->reads.size(), 1);
    m_portal->answer(QVariant::fromValue(QDBusVariant(preferLight)));
    QTRY_VERIFY(brightness.isResolved());

    m_portal->emitSettingChanged(nameSpace, key, preferDark);
    // The portal's signals arrive in order: once this one has asked the desktop, the one before has been handled.
    m_portal->emitSettingChanged(appearance, colorScheme, noPreference);
    QTRY_COMPARE(fakeDesktop.asked, 1);
    QVERIFY(!brightness.isDark());
    // isDark alone would not do: had the foreign signal been followed, the next one would have
    // brought the state back to light, but the signal count would show it.
    QCOMPARE(darkChanged.count(), 0);
}

void TestPortalColorScheme::restartLeavesTheFirstBus()
{
    if (!servePortal())
        return;

    FakeDesktop fakeDesktop{true};
    PortalColorScheme brightness(fakeDesktop.reader());
    brightness.start(*m_client);
    QTRY_COMPARE(m_portal->reads.size(), 1);
    // A connection made from an unknown name is not connected, so this second start settles at
    // once on the desktop's dark. The first bus then says light, which would show in isDark if it
    // still counted.
    brightness.start(QDBusConnection(u"not connected"_s));
    QVERIFY(brightness.isDark());

    // Neither the first bus's late answer nor its later changes count any more.
    m_portal->answer(QVariant::fromValue(QDBusVariant(preferLight)));
    m_portal->emitSettingChanged(appearance, colorScheme, preferLight);
    // A call on the same connection returns after both have arrived; their deliveries are then posted.
    const QDBusMessage ping = m_client->call(
        QDBusMessage::createMethodCall(portalService, portalPath, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s));
    QCOMPARE(ping.type(), QDBusMessage::ReplyMessage);
    QCoreApplication::processEvents();
    QVERIFY(brightness.isDark());
    // The one question comes from the second start; the first bus's late messages must not add
    // another.
    QCOMPARE(fakeDesktop.asked, 1);
}

void TestPortalColorScheme::busWithoutConnectionAnswersAtOnce_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<std::optional<bool>>("desktop");
    QTest::addColumn<bool>("dark");

    // sessionBus() uses the address set in initTestCase, at which no socket exists.
    QTest::newRow("session bus of a session without one") << u"session"_s << std::optional<bool>() << false;
    QTest::newRow("address with no daemon") << u"nowhere"_s << std::optional<bool>() << false;
    QTest::newRow("no bus, dark desktop") << u"none"_s << std::optional<bool>(true) << true;
    QTest::newRow("no bus, silent desktop") << u"none"_s << std::optional<bool>() << false;
}

void TestPortalColorScheme::busWithoutConnectionAnswersAtOnce()
{
    QFETCH(QString, bus);
    QFETCH(std::optional<bool>, desktop);
    QFETCH(bool, dark);

    const QString name = u"absent-%1"_s.arg(++m_connections);
    // Not connected under this new name; the "none" row uses it as it is, the other two replace
    // it.
    QDBusConnection connection(name);
    if (bus == u"session"_s)
        connection = QDBusConnection::sessionBus();
    else if (bus == u"nowhere"_s)
        connection = QDBusConnection::connectToBus(u"unix:path="_s + m_dir.filePath(u"no-bus"_s), name);
    QVERIFY(!connection.isConnected());

    FakeDesktop fakeDesktop{desktop};
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy resolvedChanged(&brightness, &PortalColorScheme::resolvedChanged);
    brightness.start(connection);
    // No event loop has run since start(), so this checks that the result is there on return.
    QVERIFY(brightness.isResolved());
    QCOMPARE(brightness.isDark(), dark);
    QCOMPARE(resolvedChanged.count(), 1);
    QCOMPARE(fakeDesktop.asked, 1);
    if (bus == u"nowhere"_s)
        QDBusConnection::disconnectFromBus(name);
}

void TestPortalColorScheme::silentPortalLeavesItToTheDesktopUntilItAnswers()
{
    if (!servePortal())
        return;

    FakeDesktop fakeDesktop{false};
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy darkChanged(&brightness, &PortalColorScheme::darkChanged);
    // The short deadline is passed while the read stays unanswered in the fake's queue. It ends
    // only the wait, not the pending call.
    brightness.start(*m_client, std::chrono::milliseconds(50));
    QTRY_COMPARE(m_portal->reads.size(), 1);

    // The portal says nothing: by the deadline the desktop's light decides.
    QTRY_VERIFY(brightness.isResolved());
    QVERIFY(!brightness.isDark());
    QCOMPARE(fakeDesktop.asked, 1);

    // Its late answer is followed all the same.
    m_portal->answer(QVariant::fromValue(QDBusVariant(preferDark)));
    QTRY_VERIFY(brightness.isDark());
    // The fallback's light was no change from the initial state, so the late dark is the only one.
    QCOMPARE(darkChanged.count(), 1);
}

void TestPortalColorScheme::busIsFoundWithoutWaiting_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("hasDeadline"); // none: a capture, which waits within its own bound

    QTest::newRow("portal answers") << true << true;
    QTest::newRow("portal without the setting") << false << true;
    QTest::newRow("portal answers, no deadline") << true << false;
    QTest::newRow("portal without the setting, no deadline") << false << false;
}

void TestPortalColorScheme::busIsFoundWithoutWaiting()
{
    QFETCH(bool, answers);
    QFETCH(bool, hasDeadline);

    if (!servePortal())
        return;

    FakeDesktop fakeDesktop{false};
    PortalColorScheme brightness(fakeDesktop.reader());
    // A deadline no run comes near, or none: the answer decides.
    brightness.startOnBus(m_address.toStdString(),
                          hasDeadline ? std::optional(std::chrono::milliseconds(std::chrono::minutes(1)))
                                      : std::nullopt);
    QVERIFY(!brightness.isResolved());
    QTRY_COMPARE(m_portal->reads.size(), 1);
    // Reaching the portal is not enough to decide; the answer itself is still held back.
    QVERIFY(!brightness.isResolved());
    if (answers)
        m_portal->answer(QVariant::fromValue(QDBusVariant(preferDark)));
    else
        m_portal->fail(u"org.freedesktop.portal.Error.NotFound"_s);
    QTRY_VERIFY(brightness.isResolved());
    // The desktop is light, so dark can only come from the portal and the expected value equals
    // `answers`.
    QCOMPARE(brightness.isDark(), answers);
    QCOMPARE(fakeDesktop.asked, answers ? 0 : 1);

    if (answers) {
        // Followed live on the connection it made.
        m_portal->emitSettingChanged(appearance, colorScheme, preferLight);
        QTRY_VERIFY(!brightness.isDark());
    }
}

void TestPortalColorScheme::unansweringBusResolvesByTheDeadline_data()
{
    QTest::addColumn<int>("behaviour");

    QTest::newRow("says nothing") << int(HostileBus::Silent);
    QTest::newRow("says garbage") << int(HostileBus::Garbage);
    QTest::newRow("never answers Hello") << int(HostileBus::SilentAfterAuthentication);
}

void TestPortalColorScheme::unansweringBusResolvesByTheDeadline()
{
    QFETCH(int, behaviour);

    // The number in the file name gives each row a socket path of its own.
    const HostileBus bus(m_dir.filePath(u"hostile-%1"_s.arg(++m_connections)), HostileBus::Behaviour(behaviour));
    QVERIFY(!bus.address().isEmpty());
    FakeDesktop fakeDesktop{true};
    PortalColorScheme brightness(fakeDesktop.reader());
    QSignalSpy resolvedChanged(&brightness, &PortalColorScheme::resolvedChanged);
    brightness.startOnBus(bus.address().toStdString(), std::chrono::milliseconds(100));
    // Nothing waits for the bus: the event loop runs on, and the desktop's setting decides.
    QVERIFY(!brightness.isResolved());
    QTRY_VERIFY(brightness.isResolved());
    // The desktop is set to dark because light is also the initial state and would not show that
    // it was asked.
    QVERIFY(brightness.isDark());
    QCOMPARE(fakeDesktop.asked, 1);
    QCOMPARE(resolvedChanged.count(), 1);
}

void TestPortalColorScheme::sessionBusAddress()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Runs on every way out, including the early return of a failed QCOMPARE, so later tests get
    // the unreachable address back.
    auto restore = qScopeGuard([&] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtime);
    });
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1/bus");
    // The leading :: is needed, as this test has the same name and would otherwise hide the free
    // function.
    QCOMPARE(::sessionBusAddress(), std::string("unix:path=/run/user/1/bus"));

    // Without the variable, the runtime folder's bus socket when there is one; no bus is launched.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    // The folder has no entry called "bus" yet, so the result is empty; creating the socket on the
    // next line is what changes it.
    QCOMPARE(::sessionBusAddress(), std::string());
    const HostileBus bus(m_dir.filePath(u"bus"_s), HostileBus::Silent);
    QCOMPARE(::sessionBusAddress(), u"unix:path=%1/bus"_s.arg(m_dir.path()).toStdString());
    QCOMPARE(probeBus(u"unix:path=%1/none"_s.arg(m_dir.path()).toStdString(), std::chrono::seconds(5)),
             BusProbe::Absent);
    // The same socket accepts clients but says nothing, so the probe has to run into its 50 ms
    // limit and tell Silent from Absent.
    QCOMPARE(probeBus(::sessionBusAddress(), std::chrono::milliseconds(50)), BusProbe::Silent);
    if (!m_address.isEmpty())
        QCOMPARE(probeBus(m_address.toStdString(), std::chrono::seconds(30)), BusProbe::Answers);
}

void TestPortalColorScheme::gnomeReaderReadsTheColorSchemeKey()
{
    if (!m_hasSchema)
        QSKIP("glib-compile-schemas (Debian package libglib2.0-bin) is needed to install a test schema");
    // The test schema's default is "prefer-dark"; the memory backend holds nothing else.
    QCOMPARE(readGnomeColorScheme(), std::optional<bool>(true));
}

void TestPortalColorScheme::gnomeWatchFollowsTheKey()
{
    if (!m_hasSchema)
        QSKIP("glib-compile-schemas (Debian package libglib2.0-bin) is needed to install a test schema");
    int changes = 0;
    // `changes` is declared before the watch and so outlives it, as the callback refers to it.
    const GnomeColorSchemeWatch watch([&changes] { ++changes; });
    QVERIFY(watch.isWatching());
    // Another writer of the same settings store, as the desktop's settings are changed elsewhere.
    GSettings *const writer = g_settings_new("org.gnome.desktop.interface");
    // Puts the key back to the schema's "prefer-dark", which the reader test relies on whatever
    // the order of the tests, and then releases the object.
    const auto release = qScopeGuard([writer] {
        g_settings_reset(writer, "color-scheme");
        g_object_unref(writer);
    });
    // The default is "prefer-dark", so this value is a real change and not a repetition.
    g_settings_set_string(writer, "color-scheme", "prefer-light");
    QTRY_COMPARE(changes, 1);
    QCOMPARE(readGnomeColorScheme(), std::optional<bool>(false));
    // Every change, not only the first.
    g_settings_set_string(writer, "color-scheme", "prefer-dark");
    QTRY_COMPARE(changes, 2);
    QCOMPARE(readGnomeColorScheme(), std::optional<bool>(true));
}

void TestPortalColorScheme::desktopChangeCountsWhereTheDesktopDecides_data()
{
    QTest::addColumn<QString>("portal"); // none, a scheme's number, or "error"
    QTest::addColumn<bool>("follows");

    QTest::newRow("no portal") << u"none"_s << true;
    QTest::newRow("portal without the setting") << u"error"_s << true;
    QTest::newRow("portal without a preference") << QString::number(noPreference) << true;
    QTest::newRow("portal prefers light") << QString::number(preferLight) << false;
}

void TestPortalColorScheme::desktopChangeCountsWhereTheDesktopDecides()
{
    QFETCH(QString, portal);
    QFETCH(bool, follows);

    // Without a portal only the connections are opened; every other row also serves the fake.
    if (portal == u"none"_s ? !startPortal() : !servePortal())
        return;
    FakeDesktop fakeDesktop{false};
    PortalColorScheme brightness(fakeDesktop.reader());
    brightness.start(*m_client);
    // A change before the first answer is read with that answer, not on its own.
    fakeDesktop.dark = true;
    brightness.fallbackChanged();
    QVERIFY(!brightness.isResolved());
    QCOMPARE(fakeDesktop.asked, 0);
    fakeDesktop.dark = false;
    if (portal == u"error"_s) {
        QTRY_COMPARE(m_portal->reads.size(), 1);
        m_portal->fail(u"org.freedesktop.portal.Error.NotFound"_s);
    } else if (portal != u"none"_s) {
        QTRY_COMPARE(m_portal->reads.size(), 1);
        m_portal->answer(QVariant::fromValue(QDBusVariant(portal.toUInt())));
    }
    QTRY_VERIFY(brightness.isResolved());
    // Light in each row: either the desktop, now set back to light, decides, or the portal says
    // light.
    QVERIFY(!brightness.isDark());

    fakeDesktop.dark = true;
    brightness.fallbackChanged();
    // Checked without running the event loop, so fallbackChanged() must take effect before it
    // returns. With a portal that prefers light, the dark desktop changes nothing.
    QCOMPARE(brightness.isDark(), follows);
    if (portal == QString::number(preferLight)) {
        // Once the portal has no preference any more, the desktop's setting decides and is followed.
        m_portal->emitSettingChanged(appearance, colorScheme, noPreference);
        // The desktop turned dark while the portal still decided; that value must be read now, not
        // an older one.
        QTRY_VERIFY(brightness.isDark());
        fakeDesktop.dark = false;
        brightness.fallbackChanged();
        QVERIFY(!brightness.isDark());
    }
}

// Provides a core application without a display; its event loop is what the QTRY macros and the
// D-Bus deliveries run on.
QTEST_GUILESS_MAIN(TestPortalColorScheme)
#include "tst_portal_color_scheme.moc"
