#include "app/shared/screens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <climits>
#include <memory>

using namespace Qt::StringLiterals;

// The screen table every shell and `--screen` are built from.
class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void startIndex_data();
    void startIndex();
    void pagesOutsideTheTable();
    void pagesResolveInTheModule_data();
    void pagesResolveInTheModule();
    void readableFromQml();
};

void TestScreens::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("labelKey");
    QTest::addColumn<QString>("iosPage");
    QTest::addColumn<QString>("macPage");
    QTest::addColumn<QString>("iconFamily");
    QTest::newRow("Home") << 0 << u"AppScreen1"_s << u"menuScreen1"_s << u"IOSScreen1"_s << u"MacScreen1"_s
                          << u"Material Icons"_s;
    QTest::newRow("Showroom") << 1 << u"AppScreen2"_s << u"menuScreen2"_s << u"IOSScreen2"_s << u"MacScreen2"_s
                              << u"Material Icons"_s;
    QTest::newRow("Work") << 2 << u"AppScreen3"_s << u"menuScreen3"_s << u"IOSScreen3"_s << u"MacScreen3"_s
                          << u"Material Icons"_s;
    QTest::newRow("Company") << 3 << u"AppScreen4"_s << u"menuScreen4"_s << u"IOSScreen4"_s << u"MacScreen4"_s
                             << u"Material Icons Outlined"_s;
}

void TestScreens::entries()
{
    QFETCH(int, index);
    QFETCH(QString, typeName);
    QFETCH(QString, labelKey);
    QFETCH(QString, iosPage);
    QFETCH(QString, macPage);
    QFETCH(QString, iconFamily);

    QCOMPARE(Screens::count(), 4);
    QVERIFY(Screens::contains(index));
    const ScreenEntry &entry = Screens::table.at(std::size_t(index));
    QCOMPARE(QString::fromLatin1(entry.labelKey), labelKey);
    QCOMPARE(Screens::iconFamily(entry), iconFamily);
    QCOMPARE(Screens::pageTypeName(Screens::Shell::Material, index), typeName);
    QCOMPARE(Screens::pageTypeName(Screens::Shell::Ios, index), iosPage);
    QCOMPARE(Screens::pageTypeName(Screens::Shell::MacOS, index), macPage);
}

void TestScreens::startIndex_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("opened");
    QTest::newRow("none asked (-1): Home") << -1 << 0;
    QTest::newRow("Home") << 0 << 0;
    QTest::newRow("Work") << 2 << 2;
    QTest::newRow("Company, the last") << 3 << 3;
    QTest::newRow("one past the last") << 4 << 0;
    QTest::newRow("lowest int") << INT_MIN << 0;
    QTest::newRow("highest int") << INT_MAX << 0;
}

void TestScreens::startIndex()
{
    QFETCH(int, requested);
    QFETCH(int, opened);
    QCOMPARE(Screens::startIndex(requested), opened);
    QCOMPARE(Screens::contains(requested), requested == opened);
}

void TestScreens::pagesOutsideTheTable()
{
    QQmlEngine engine;
    Screens screens(&engine);
    for (const int index : {-1, 4}) {
        QVERIFY(Screens::pageTypeName(Screens::Shell::Ios, index).isEmpty());
        QVERIFY(Screens::pageDocument(Screens::Shell::MacOS, index).isEmpty());
        QCOMPARE(screens.page(Screens::Shell::Material, index), nullptr);
    }
}

void TestScreens::pagesResolveInTheModule_data()
{
    QTest::addColumn<Screens::Shell>("shell");
    QTest::addColumn<int>("index");
    for (const Screens::Shell shell : {Screens::Shell::Material, Screens::Shell::Ios, Screens::Shell::MacOS}) {
        for (int index = 0; index < Screens::count(); ++index)
            QTest::addRow("%s %d", QMetaEnum::fromType<Screens::Shell>().valueToKey(int(shell)), index)
                << shell << index;
    }
}

// Every type a page names exists in the app's module, and the page is made once per engine.
void TestScreens::pagesResolveInTheModule()
{
    QFETCH(Screens::Shell, shell);
    QFETCH(int, index);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    Screens screens(&engine);
    QQmlComponent *page = screens.page(shell, index);
    QVERIFY(page);
    QVERIFY2(page->isReady(), qPrintable(page->errorString()));
    // The page's file name is the type name the scene shows.
    QCOMPARE(page->url().fileName(), Screens::pageTypeName(shell, index) + u".qml"_s);
    QCOMPARE(screens.page(shell, index), page);
}

void TestScreens::readableFromQml()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zelvano\n"
                      "QtObject {\n"
                      "    readonly property int count: Screens.count\n"
                      "    readonly property int asked: Screens.startIndex(2)\n"
                      "    readonly property int unknown: Screens.startIndex(9)\n"
                      "    readonly property bool page: Screens.page(Screens.Ios, 3) !== null\n"
                      "    readonly property bool outside: Screens.page(Screens.MacOS, 4) === null\n"
                      "}\n",
                      QUrl(u"qrc:/qt/qml/ZelvanoTests/screens.qml"_s));
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("count").toInt(), 4);
    QCOMPARE(object->property("asked").toInt(), 2);
    QCOMPARE(object->property("unknown").toInt(), 0);
    QVERIFY(object->property("page").toBool());
    QVERIFY(object->property("outside").toBool());
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
