#include "constants/os_type.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestOsType : public QObject {
    Q_OBJECT

private slots:
    void flagsPerPlatform_data();
    void flagsPerPlatform();
    void looks_data();
    void looks();
    void platformIsFixedOnFirstRead();
};

void TestOsType::flagsPerPlatform_data()
{
    QTest::addColumn<Platform>("platform");
    // droid, ios, mac, lin, win, web, isMobile, isApple, isLinuxAndWindows, isMobileAndWeb
    QTest::addColumn<QList<bool>>("expected");
    QTest::newRow("android") << Platform::Android
                             << QList<bool>{true, false, false, false, false, false, true, false, false, true};
    QTest::newRow("ios") << Platform::IOS
                         << QList<bool>{false, true, false, false, false, false, true, true, false, true};
    QTest::newRow("macos") << Platform::MacOS
                           << QList<bool>{false, false, true, false, false, false, false, true, false, false};
    QTest::newRow("linux") << Platform::Linux
                           << QList<bool>{false, false, false, true, false, false, false, false, true, false};
    QTest::newRow("windows") << Platform::Windows
                             << QList<bool>{false, false, false, false, true, false, false, false, true, false};
    QTest::newRow("web") << Platform::Web
                         << QList<bool>{false, false, false, false, false, true, false, false, false, true};
    QTest::newRow("other") << Platform::Other
                           << QList<bool>{false, false, false, false, false, false, false, false, false, false};
}

void TestOsType::flagsPerPlatform()
{
    QFETCH(Platform, platform);
    QFETCH(QList<bool>, expected);
    const OsFlags flags = OsFlags::forPlatform(platform);
    const QList<bool> actual{flags.droid,
                             flags.ios,
                             flags.mac,
                             flags.lin,
                             flags.win,
                             flags.web,
                             flags.isMobile(),
                             flags.isApple(),
                             flags.isLinuxAndWindows(),
                             flags.isMobileAndWeb()};
    QCOMPARE(actual, expected);
}

void TestOsType::looks_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("known");
    QTest::addColumn<Platform>("platform");
    QTest::newRow("android") << u"android"_s << true << Platform::Android;
    QTest::newRow("ios") << u"ios"_s << true << Platform::IOS;
    QTest::newRow("macos") << u"macos"_s << true << Platform::MacOS;
    QTest::newRow("windows") << u"windows"_s << true << Platform::Windows;
    QTest::newRow("linux") << u"linux"_s << true << Platform::Linux;
    QTest::newRow("web") << u"web"_s << true << Platform::Web;
    QTest::newRow("other") << u"other"_s << true << Platform::Other;
    QTest::newRow("wrong case") << u"Windows"_s << false << Platform::Other;
    QTest::newRow("empty") << QString() << false << Platform::Other;
}

void TestOsType::looks()
{
    QFETCH(QString, look);
    QFETCH(bool, known);
    QFETCH(Platform, platform);
    const auto parsed = OS::platformFromLook(look);
    QCOMPARE(parsed.has_value(), known);
    if (known)
        QCOMPARE(*parsed, platform);
}

void TestOsType::platformIsFixedOnFirstRead()
{
    QVERIFY(OS::choosePlatform(Platform::IOS));
    QVERIFY(OS::choosePlatform(Platform::Windows)); // still before the first read: the later choice counts
    QVERIFY(OS::win());
    QVERIFY(OS::isLinuxAndWindows());
    QVERIFY(!OS::choosePlatform(Platform::MacOS));
    QVERIFY(OS::win());
    QVERIFY(!OS::mac());
}

QTEST_GUILESS_MAIN(TestOsType)
#include "tst_os_type.moc"
