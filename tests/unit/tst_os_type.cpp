/*
 * Checks how a platform value turns into flags, how a look's name turns into a platform, and how a
 * platform reaches QML through an engine's session. The first two checks are table-driven: Qt Test
 * runs the `_data` slot first, then calls the slot of the same name once per row. The last check
 * builds two engines side by side and reads the platform back through both QML and C++, so state
 * shared between sessions would show up as a wrong value.
 */
#include "app_session.h"
#include "constants/os_type.h"
#include "quick_fixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

class TestOsType : public QObject {
    Q_OBJECT

private slots:
    void flagsPerPlatform_data();
    void flagsPerPlatform();
    void looks_data();
    void looks();
    void eachSessionKeepsItsOwnPlatform();
};

void TestOsType::flagsPerPlatform_data()
{
    QTest::addColumn<Platform>("platform");
    // droid, ios, mac, lin, win, web, isMobile, isApple, isLinuxAndWindows, isMobileAndWeb
    QTest::addColumn<QList<bool>>("expected");
    // The order of the booleans must match the list built in `flagsPerPlatform`. For Android,
    // index 0 (`droid`), index 6 (`isMobile`) and index 9 (`isMobileAndWeb`) are true.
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
    // Gathering the flags in one list lets a single comparison cover them all; a failure reports
    // the index that differs, to be looked up in this order.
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
    // "other" is a look in its own right, so it parses to a value. The two rows below expect no
    // value at all, and their platform column is only a filler that is never compared.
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
    // An empty optional must not be dereferenced, so the platform is compared only for rows that
    // expect a value.
    if (known)
        QCOMPARE(*parsed, platform);
}

void TestOsType::eachSessionKeepsItsOwnPlatform()
{
    // Two engines in one process, each with a session of its own look: QML reads each engine's own.
    QQmlEngine iosEngine;
    QQmlEngine windowsEngine;
    new AppSession(optionsForLook(Platform::IOS), &iosEngine);
    // Both sessions exist before either engine is read. Were the platform kept in one place for
    // the process, this second session would replace the first and the iOS comparison below would
    // fail.
    new AppSession(optionsForLook(Platform::Windows), &windowsEngine);
    const auto platformIn = [](QQmlEngine &engine) {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Zelvano\nQtObject { property int platform: StartOptions.platform }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning().noquote() << component.errorString();
        // `Platform::Other` matches neither expected platform, so a component that fails to load
        // fails the comparison, with the QML errors already logged.
        return object ? Platform(object->property("platform").toInt()) : Platform::Other;
    };
    QCOMPARE(platformIn(iosEngine), Platform::IOS);
    QCOMPARE(platformIn(windowsEngine), Platform::Windows);
    const OsFlags ios = OsFlags::forPlatform(AppSession::of(&iosEngine).options().platform);
    QVERIFY(ios.ios && ios.isApple() && !ios.win);
    // An engine whose maker gave it no session has none: asking it for one is a wiring mistake that stops the
    // program (AppSession::of), rather than a session with a look nobody chose.
    QQmlEngine plain;
    QCOMPARE(AppSession::find(&plain), nullptr);
    QCOMPARE(&AppSession::of(&iosEngine), AppSession::find(&iosEngine));
}

// No GUI application is created, which is enough here because the QML above uses only `QtObject`
// and no visual items.
QTEST_GUILESS_MAIN(TestOsType)
#include "tst_os_type.moc"
