/*
 * Checks the screen table from both sides, C++ and QML. The first tests compare its entries, page
 * names and start index with fixed values, including indexes outside the table. The later ones
 * load the Zelvano module in a QML engine and create the pages, to see that the names in the table
 * match the types that the shells show. A screen that is added, renamed or moved needs the same
 * change in the rows here.
 */
#include "app/shared/screens.h"
#include "app_session.h"
#include "quick_fixture.h"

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

    // The number is written out on purpose of the check: a fifth screen fails here until it has a
    // row of its own.
    QCOMPARE(Screens::count(), 4);
    QVERIFY(Screens::contains(index));
    // Reached with a valid index, because a failed QVERIFY above returns first; at() would throw
    // on an index outside the table.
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
    // Any index outside 0 to 3 opens Home. The two extreme ints check that the range test does not
    // overflow.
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
    // An index is in the table exactly when startIndex() leaves it alone: 2 stays 2 and is
    // contained, 4 becomes 0 and is not.
    QCOMPARE(Screens::contains(requested), requested == opened);
}

void TestScreens::pagesOutsideTheTable()
{
    // The nearest indexes on either side of the table; an empty name is the answer for no page.
    for (const int index : {-1, 4}) {
        QVERIFY(Screens::pageTypeName(Screens::Shell::Ios, index).isEmpty());
        QVERIFY(Screens::pageTypeName(Screens::Shell::MacOS, index).isEmpty());
        QVERIFY(Screens::pageTypeName(Screens::Shell::Material, index).isEmpty());
    }
}

void TestScreens::pagesResolveInTheModule_data()
{
    QTest::addColumn<Screens::Shell>("shell");
    QTest::addColumn<int>("index");
    for (const Screens::Shell shell : {Screens::Shell::Material, Screens::Shell::Ios, Screens::Shell::MacOS}) {
        // Makes a row for each pair of shell and screen, three times four, named after the enum
        // key and the index, so that a failure tells which page it was.
        for (int index = 0; index < Screens::count(); ++index)
            QTest::addRow("%s %d", QMetaEnum::fromType<Screens::Shell>().valueToKey(int(shell)), index)
                << shell << index;
    }
}

// Every shell's page of a screen is the type the table names, in the table's order, and one page per screen.
void TestScreens::pagesResolveInTheModule()
{
    QFETCH(Screens::Shell, shell);
    QFETCH(int, index);
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    new AppSession(optionsForLook(), &engine);
    QQmlComponent component(&engine);
    // The wrapper looks the list up by its name, pages[list], so one piece of QML serves all
    // shells. Its required properties have to be set at creation; a plain create() would fail.
    component.setData("import QtQml\nimport Zelvano\nQtObject {\n"
                      "    required property string list\n"
                      "    required property int index\n"
                      "    readonly property ScreenPages pages: ScreenPages {}\n"
                      "    readonly property int count: pages[list].length\n"
                      "    readonly property Component page: pages[list][index]\n"
                      "}\n",
                      QUrl(u"qrc:/qt/qml/ZelvanoTests/pages.qml"_s));
    const std::unique_ptr<QObject> pages(
        component.createWithInitialProperties({{u"list"_s, Screens::pageListName(shell)}, {u"index"_s, index}}));
    QVERIFY2(pages, qPrintable(component.errorString()));
    // The length is compared as well, since a surplus page at the end of a list would not be found
    // by index.
    QCOMPARE(pages->property("count").toInt(), Screens::count());
    auto *page = pages->property("page").value<QQmlComponent *>();
    QVERIFY(page);
    // Naming the right component is not enough: the page is created, which brings out errors in
    // its own QML. Locals are destroyed in reverse order, so the page goes before the list and the
    // engine last.
    const std::unique_ptr<QObject> made(page->create());
    QVERIFY2(made, qPrintable(page->errorString()));
    // The QML type of a file takes the file's name; the scene shows it.
    const QString type = QString::fromLatin1(made->metaObject()->className());
    // The engine appends a marker and a number to the type name, as in IOSScreen1_QMLTYPE_12; the
    // part before the marker is the file's name.
    QCOMPARE(type.section(u"_QMLTYPE_"_s, 0, 0), Screens::pageTypeName(shell, index));
}

void TestScreens::readableFromQml()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    // Screens is used without creating an object, as a singleton. Index 2 is in the table and
    // comes back unchanged, 9 is not and gives 0.
    component.setData("import QtQml\nimport Zelvano\n"
                      "QtObject {\n"
                      "    readonly property int count: Screens.count\n"
                      "    readonly property int asked: Screens.startIndex(2)\n"
                      "    readonly property int unknown: Screens.startIndex(9)\n"
                      "}\n",
                      QUrl(u"qrc:/qt/qml/ZelvanoTests/screens.qml"_s));
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("count").toInt(), 4);
    QCOMPARE(object->property("asked").toInt(), 2);
    QCOMPARE(object->property("unknown").toInt(), 0);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
