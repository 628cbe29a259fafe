/*
 * Checks the two navigation lists that Destinations serves, one for the bottom bar and one for the
 * rail, against expected rows, the icon fonts in the source tree, each other and a QML reader. The
 * lists are static, so the test functions share them: whichever function reads a list first builds
 * it for the rest of the run. That is why initTestCase() puts Dutch in force before any list is
 * read, and why the function that switches to English puts Dutch back when it leaves.
 */
#include "locale/app_translator.h"
#include "platform/android/components/destinations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString glyph(char32_t codePoint)
{
    // The explicit length of 1 matters: the parameter is a single value with no terminator behind
    // it, so fromUcs4 must not search for an end.
    return QString::fromUcs4(&codePoint, 1);
}

const QString filled = u"Material Icons"_s;
const QString outlined = u"Material Icons Outlined"_s;

QString fontFileOf(const QString &family)
{
    // Any family but the outlined one gets the filled font's path. An unexpected family name is
    // therefore not caught here but by the familyName() comparison in
    // glyphsAreInTheBundledFonts().
    return QStringLiteral(ZELVANO_SOURCE_DIR) + u"/assets/fonts/MaterialIcons/"_s +
           (family == outlined ? u"MaterialIconsOutlined-Regular.otf"_s : u"MaterialIcons-Regular.ttf"_s);
}

} // namespace

// The navigation destinations of the bottom bar and the rail: built once, in the language of that moment.
class TestDestinations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entries_data();
    void entries();
    void glyphsAreInTheBundledFonts_data();
    void glyphsAreInTheBundledFonts();
    void railMirrorsTheBar();
    void labelsKeepTheFirstLanguage();
    void readableFromQml();

private:
    void switchLanguage(const QString &locale);

    // QCoreApplication keeps a plain pointer to an installed translator and does not own it. As a
    // member it outlives the test functions, and cleanupTestCase() takes it out before it is
    // destroyed.
    AppTranslator m_translator;
};

void TestDestinations::initTestCase()
{
    // Dutch is in force when the lists are first read.
    m_translator.setCurrentLocale(LocaleId::parse(u"nl_NL"));
    // The locale is set before this call because installTranslator() returns false for a
    // translator whose isEmpty() is true, so a translator without texts stops the run here and not
    // in some label comparison.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestDestinations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestDestinations::switchLanguage(const QString &locale)
{
    m_translator.setCurrentLocale(LocaleId::parse(locale));
    // The translator stays installed and only its locale changes, so the test announces the change
    // itself. The event is sent, not posted: its receivers have run by the time this returns, and
    // the caller can compare texts at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

void TestDestinations::entries_data()
{
    QTest::addColumn<bool>("rail");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("labelKey");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("iconGlyph");
    QTest::addColumn<QString>("iconFamily");

    // Both lists must hold the same four destinations in the same order, so the loop adds each row
    // twice, eight in total, named from "bar: Home" to "rail: Company". The expected labels are
    // Dutch because initTestCase() chose that language.
    for (const bool rail : {false, true}) {
        const char *list = rail ? "rail" : "bar";
        QTest::addRow("%s: Home", list) << rail << 0 << u"menuScreen1"_s << u"Home"_s << glyph(0xE88A) << filled;
        QTest::addRow("%s: Showroom", list)
            << rail << 1 << u"menuScreen2"_s << u"Showroom"_s << glyph(0xE545) << filled;
        QTest::addRow("%s: Work", list) << rail << 2 << u"menuScreen3"_s << u"Werken"_s << glyph(0xF8D9) << filled;
        QTest::addRow("%s: Company", list)
            << rail << 3 << u"menuScreen4"_s << u"Bedrijf"_s << glyph(0xE8D1) << outlined;
    }
}

void TestDestinations::entries()
{
    QFETCH(bool, rail);
    QFETCH(int, index);
    QFETCH(QString, labelKey);
    QFETCH(QString, label);
    QFETCH(QString, iconGlyph);
    QFETCH(QString, iconFamily);

    const QVariantList &list = rail ? Destinations::navRailDestinations() : Destinations::appDestinations();
    // Must come before at(index), which asserts on an index out of range; a failing QCOMPARE
    // leaves the function.
    QCOMPARE(list.size(), 4);
    const QVariantMap entry = list.at(index).toMap();
    QCOMPARE(entry.value(u"index"_s).toInt(), index);
    QCOMPARE(entry.value(u"labelKey"_s).toString(), labelKey);
    QCOMPARE(entry.value(u"label"_s).toString(), label);
    QCOMPARE(entry.value(u"iconGlyph"_s).toString(), iconGlyph);
    QCOMPARE(entry.value(u"iconFamily"_s).toString(), iconFamily);
}

void TestDestinations::glyphsAreInTheBundledFonts_data()
{
    QTest::addColumn<int>("index");
    // The four indexes match the list size that entries() checks.
    for (int index = 0; index < 4; ++index) {
        QTest::addRow("%d", index) << index;
    }
}

void TestDestinations::glyphsAreInTheBundledFonts()
{
    QFETCH(int, index);
    // Reading the bar alone is enough, since railMirrorsTheBar() shows that the rail carries the
    // same glyphs and families.
    const QVariantMap entry = Destinations::appDestinations().at(index).toMap();
    const QString family = entry.value(u"iconFamily"_s).toString();
    // QRawFont reads the file itself and bypasses the font database, so an installed font of the
    // same name cannot answer for the bundled one.
    const QRawFont font(fontFileOf(family), 24);
    QVERIFY2(font.isValid(), qPrintable(fontFileOf(family)));
    QCOMPARE(font.familyName(), family);
    const QString iconGlyph = entry.value(u"iconGlyph"_s).toString();
    // Counted in code points, not UTF-16 units, so a glyph above U+FFFF would still count as one.
    // The check also guards first() below against an empty string.
    QCOMPARE(iconGlyph.toUcs4().size(), 1);
    QVERIFY(font.supportsCharacter(iconGlyph.toUcs4().first()));
}

void TestDestinations::railMirrorsTheBar()
{
    const QVariantList &bar = Destinations::appDestinations();
    const QVariantList &rail = Destinations::navRailDestinations();
    QCOMPARE(rail.size(), bar.size());
    for (qsizetype i = 0; i < bar.size(); ++i) {
        // A copy that is not const, because the tooltip is removed from it below; the shared list
        // keeps its entry.
        QVariantMap railEntry = rail.at(i).toMap();
        const QVariantMap barEntry = bar.at(i).toMap();
        QCOMPARE(railEntry.value(u"tooltip"_s).toString(), barEntry.value(u"label"_s).toString());
        QVERIFY(!barEntry.contains(u"tooltip"_s));
        // With the tooltip gone, comparing the whole maps also catches a key that one list has and
        // the other lacks, not just differing values.
        railEntry.remove(u"tooltip"_s);
        QCOMPARE(railEntry, barEntry);
    }
}

void TestDestinations::labelsKeepTheFirstLanguage()
{
    // Reading the bar before the switch makes sure it is built in Dutch, even when this function
    // is run on its own.
    const QString barLabel = Destinations::appDestinations().at(2).toMap().value(u"label"_s).toString();
    QCOMPARE(barLabel, u"Werken"_s);

    switchLanguage(u"en_GB"_s);
    // A failing comparison returns early, so the way back to Dutch hangs on the scope and not on
    // reaching the last line.
    const auto restore = qScopeGuard([this] { switchLanguage(u"nl_NL"_s); });
    // The language did change: a fresh lookup answers in English...
    QCOMPARE(qtTrId("menuScreen3"), u"Work"_s);
    QCOMPARE(qtTrId("menuScreen4"), u"Company"_s);
    // ...but the lists, the rail's too if it is built only now, keep the Dutch of their first build.
    for (const QVariantList *list : {&Destinations::appDestinations(), &Destinations::navRailDestinations()}) {
        QCOMPARE(list->at(2).toMap().value(u"label"_s).toString(), u"Werken"_s);
        QCOMPARE(list->at(3).toMap().value(u"label"_s).toString(), u"Bedrijf"_s);
    }
    // The tooltip is a text of its own in the entry, so it is checked apart from the label.
    QCOMPARE(Destinations::navRailDestinations().at(3).toMap().value(u"tooltip"_s).toString(), u"Bedrijf"_s);
    // Every instance (one per QML engine) serves the same lists.
    const Destinations another;
    // property() goes through the meta-object, the same road a QML binding takes to the list.
    QCOMPARE(another.property("appDestinations").toList(), Destinations::appDestinations());
}

void TestDestinations::readableFromQml()
{
    QQmlEngine engine;
    // Lets the engine find the Zelvano module among the compiled-in resources.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zelvano\n"
                      "QtObject {\n"
                      "    readonly property string work: Destinations.appDestinations[2].label\n"
                      "    readonly property string companyTooltip: Destinations.navRailDestinations[3].tooltip\n"
                      "    readonly property string homeGlyph: Destinations.appDestinations[0].iconGlyph\n"
                      "    readonly property int count: Destinations.navRailDestinations.length\n"
                      "}\n",
                      QUrl(u"qrc:/qt/qml/ZelvanoTests/destinations.qml"_s));
    // create() returns null when the source does not compile, and the next line then prints the
    // reasons. The object has no parent, so the pointer owns it; declared after the engine, it is
    // destroyed before it.
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("work").toString(), u"Werken"_s);
    QCOMPARE(object->property("companyTooltip").toString(), u"Bedrijf"_s);
    QCOMPARE(object->property("homeGlyph").toString(), glyph(0xE88A));
    QCOMPARE(object->property("count").toInt(), 4);
}

QTEST_MAIN(TestDestinations)
#include "tst_destinations.moc"
