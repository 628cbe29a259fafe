/*
 * Follows an address from the session's link facility to the channel: open() has to become one
 * url_launcher.launch call, and a failure has to show as a warning in the log. FakeChannel records
 * the calls, fails those named in its failing list and offers the services it is given, so each
 * test sets the scene through these fields. Channel and session live as long as the test object,
 * so init() resets the channel and connects it before each test, and cleanup() disconnects it
 * again.
 */
#include "app_session.h"
#include "fake_channel.h"
#include "services/link_launcher.h"

#include <QTest>

using namespace Qt::StringLiterals;

/// Tests of the link facility: what reaches the URL launcher and what is logged when it fails.
class TestLinkLauncher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handsTheAddressOverForANewWindow_data();
    void handsTheAddressOverForANewWindow();
    void failureIsLogged_data();
    void failureIsLogged();
    void noLauncherIsLoggedAsAFailure();

private:
    FakeChannel m_channel;
    // Declared after the channel and therefore destroyed first, so the session never outlives the
    // channel it was given.
    AppSession m_session{{}, nullptr};
};

void TestLinkLauncher::init()
{
    m_channel.calls.clear();
    m_channel.failing.clear();
    // Restored each time because noLauncherIsLoggedAsAFailure() empties the list.
    m_channel.services = {u"url_launcher"_s};
    m_session.setChannel(&m_channel);
}

void TestLinkLauncher::cleanup()
{
    m_session.setChannel(nullptr);
}

void TestLinkLauncher::handsTheAddressOverForANewWindow_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("https") << QUrl(u"https://www.zelvano.example/webshop"_s)
                           << u"https://www.zelvano.example/webshop"_s;
    QTest::newRow("tel") << QUrl(u"tel:+31612345678"_s) << u"tel:+31612345678"_s;
    // The channel must get the encoded form: the space in "a b" arrives as %20, while the plus
    // sign of the tel row stays as it is.
    QTest::newRow("space encoded") << QUrl(u"mailto:a@b.example?subject=a b"_s)
                                   << u"mailto:a@b.example?subject=a%20b"_s;
}

void TestLinkLauncher::handsTheAddressOverForANewWindow()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);

    // Success has to be silent, so any warning during open() fails the row.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    m_session.links().open(url);

    // Comparing the names first also proves that there is a call, which constFirst() below depends
    // on.
    QCOMPARE(m_channel.callNames(), QStringList{u"url_launcher.launch"_s});
    const QJsonObject arguments = m_channel.calls.constFirst().arguments;
    QCOMPARE(arguments.value(u"url"_s).toString(), expected);
    // The fallback is false, so an absent key or a value that is no boolean fails the comparison.
    QCOMPARE(arguments.value(u"newWindow"_s).toBool(false), true);
    // Together with the two checks above, this rules out any argument besides url and newWindow.
    QCOMPARE(arguments.size(), 2);
}

void TestLinkLauncher::failureIsLogged_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("message");

    QTest::newRow("mailto") << QUrl(u"mailto:info@zelvano.example?subject=Email via de App"_s)
                            << u"Could not launch link mailto:info@zelvano.example?subject=Email%20via%20de%20App"_s;
    QTest::newRow("whatsapp") << QUrl(u"whatsapp://send?phone=31612345678"_s)
                              << u"Could not launch link whatsapp://send?phone=31612345678"_s;
}

void TestLinkLauncher::failureIsLogged()
{
    QFETCH(QUrl, url);
    QFETCH(QString, message);

    // Failing goes by the call's full name, service and method. The call is still recorded, so the
    // count below is 1 and not 0.
    m_channel.failing = {u"url_launcher.launch"_s};
    QTest::ignoreMessage(QtWarningMsg, message.toUtf8().constData());
    m_session.links().open(url);
    QCOMPARE(m_channel.calls.size(), 1);

    // Nothing sticks: the next address still goes out, and succeeds quietly.
    m_channel.failing.clear();
    // Set only at this point, because the first open() had to produce a warning.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    m_session.links().open(url);
    QCOMPARE(m_channel.calls.size(), 2);
}

void TestLinkLauncher::noLauncherIsLoggedAsAFailure()
{
    m_channel.services.clear();
    // The wording equals that of a failed call, so the log does not tell a missing launcher from
    // one that refused.
    QTest::ignoreMessage(QtWarningMsg, "Could not launch link tel:+31612345678");
    m_session.links().open(QUrl(u"tel:+31612345678"_s));
    // Without the service, no call may even be attempted.
    QVERIFY(m_channel.calls.isEmpty());
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLinkLauncher)
#include "tst_link_launcher.moc"
