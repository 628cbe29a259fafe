/*
 * Checks that SystemBars::apply makes one system_bars.setStyle call where the channel offers that
 * service, makes none where it does not, and logs a warning when the call is refused. A
 * FakeChannel takes the platform's place: its services and failures are set before apply, and its
 * recorded calls are read afterwards.
 */
#include "fake_channel.h"
#include "services/system_bars.h"

#include <QTest>

using namespace Qt::StringLiterals;

/// Tests of the system bars' style: handed to the platform where it has system bars, nothing elsewhere.
class TestSystemBars : public QObject {
    Q_OBJECT

private slots:
    void appStyle_data();
    void appStyle();
    void nothingWhereThePlatformHasNoBars();
    void refusalIsLogged();
};

void TestSystemBars::appStyle_data()
{
    QTest::addColumn<bool>("android");
    QTest::newRow("Android") << true;
    QTest::newRow("iOS") << false;
}

void TestSystemBars::appStyle()
{
    QFETCH(bool, android);
    FakeChannel channel;
    channel.services = {u"system_bars"_s};

    QTest::failOnWarning(QRegularExpression(u".*"_s));
    SystemBars::apply(SystemBarStyle::app(android), channel);

    QCOMPARE(channel.callNames(), QStringList{u"system_bars.setStyle"_s});
    // JSON numbers are doubles, so the unsigned 0xFFFFFFFF has to arrive as 4294967295 and not as
    // -1. Only statusBarBrightnessDark follows the android flag.
    const QJsonObject expected{
        {u"navigationBarColor"_s, double(0xFFFFFFFFu)},
        {u"navigationBarDividerColor"_s, 0.0},
        {u"navigationBarIconsDark"_s, true},
        {u"statusBarColor"_s, 0.0},
        {u"statusBarIconsDark"_s, true},
        {u"statusBarBrightnessDark"_s, android},
    };
    QCOMPARE(channel.calls.constFirst().arguments, expected);
}

void TestSystemBars::nothingWhereThePlatformHasNoBars()
{
    FakeChannel channel;
    channel.services = {u"url_launcher"_s};
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    SystemBars::apply(SystemBarStyle::app(false), channel);
    QVERIFY(channel.calls.isEmpty());
}

void TestSystemBars::refusalIsLogged()
{
    FakeChannel channel;
    channel.services = {u"system_bars"_s};
    channel.failing = {u"system_bars.setStyle"_s};
    // Must come before apply; the test also fails if this exact warning is not logged.
    QTest::ignoreMessage(QtWarningMsg, "Could not style the system bars: refused");
    SystemBars::apply(SystemBarStyle::app(true), channel);
    QCOMPARE(channel.calls.size(), 1);
}

QTEST_GUILESS_MAIN(TestSystemBars)
#include "tst_system_bars.moc"
