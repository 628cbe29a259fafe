/*
 * Checks the map link that RouteLink::urlFor builds from a postal address and a platform's flags.
 * Every data row runs through one test body, which gets the flags from OsFlags::forPlatform, asks
 * for the link and compares its encoded text with the row's url. No window is needed, so the test
 * runs without a GUI application.
 */
#include "app/screens/app_screen4/components/route_link.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The map addresses of the branches' route buttons, per look.
class TestRouteLink : public QObject {
    Q_OBJECT

private slots:
    void urls_data();
    void urls();
};

void TestRouteLink::urls_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    const QString elsward = u"Dorpsstraat 27\n8431 KL Elsward"_s;
    // The line break between street and town is expected as a comma and a space, %2C%20, so the
    // address reads as one line.
    const QString encoded = u"Dorpsstraat%2027%2C%208431%20KL%20Elsward"_s;
    QTest::newRow("linux") << Platform::Linux << elsward << u"https://www.openstreetmap.org/search?query="_s + encoded;
    QTest::newRow("windows") << Platform::Windows << elsward
                             << u"https://www.openstreetmap.org/search?query="_s + encoded;
    QTest::newRow("web") << Platform::Web << elsward << u"https://www.openstreetmap.org/search?query="_s + encoded;
    QTest::newRow("ios") << Platform::IOS << elsward << u"https://maps.apple.com/?q="_s + encoded;
    QTest::newRow("macos") << Platform::MacOS << elsward << u"https://maps.apple.com/?q="_s + encoded;
    QTest::newRow("android") << Platform::Android << elsward << u"geo:0,0?q="_s + encoded;
    // Characters that mean something in an address are encoded, letters beyond ASCII as UTF-8.
    QTest::newRow("delimiters")
        << Platform::Linux << u"Kade 1&2 #3+4?\nSûr"_s
        << u"https://www.openstreetmap.org/search?query=Kade%201%262%20%233%2B4%3F%2C%20S%C3%BBr"_s;
}

void TestRouteLink::urls()
{
    QFETCH(Platform, platform);
    QFETCH(QString, address);
    QFETCH(QString, url);
    const QUrl link = RouteLink::urlFor(address, OsFlags::forPlatform(platform));
    QVERIFY(link.isValid());
    // FullyEncoded keeps the escapes; the default form would show %20 as a space and never match
    // the row.
    QCOMPARE(link.toString(QUrl::FullyEncoded), url);
}

QTEST_GUILESS_MAIN(TestRouteLink)
#include "tst_route_link.moc"
