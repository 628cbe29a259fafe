// The language the app's texts are in, as assistive technology reads it: the "language" text attribute of the
// text items' accessibles, from the language the app shows, following each change of it.
#include "locale/app_translator.h"
#include "locale/text_language.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An accessible made by the factory, given back as Qt's accessibles are: through the registry that owns them.
struct GiveBack {
    void operator()(QAccessibleInterface *made) const
    {
        // Registering hands the interface to Qt's registry and yields the id that deletion needs.
        // A null result from the factory never gets here, since unique_ptr skips its deleter for
        // null.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
    }
};
using Made = std::unique_ptr<QAccessibleInterface, GiveBack>;

} // namespace

// The tests share one engine and one item tree, built once in initTestCase. Qt Test runs the slots
// in declaration order, so the tests that call TextLanguage::create directly run before the last
// one installs the factory for the whole process.
class TestTextLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTextsWithAnAccessibleGetOne_data();
    void onlyTextsWithAnAccessibleGetOne();
    void languageOfTheShownTexts_data();
    void languageOfTheShownTexts();
    void oneRunOverTheWholeText();
    void answersOnceInstalledAfterQtQuick();

private:
    QQuickItem *item(const QString &name) const { return m_root->findChild<QQuickItem *>(name); }

    // Declared ahead of m_root so that it is destroyed after it: the items must go before the
    // engine that made them.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

void TestTextLanguage::initTestCase()
{
    QQmlComponent component(&m_engine);
    component.setData(R"(
        import QtQuick
        Item {
            Text { objectName: "named"; text: "Openingstijden"; Accessible.role: Accessible.StaticText }
            Text { objectName: "plain"; text: "drawn only" }
            Rectangle { objectName: "box"; Accessible.name: "a box" }
        })",
                      QUrl(u"inline.qml"_s));
    // A failed create gives null, which the cast passes on; the check below then reports the QML
    // error, and Qt Test runs none of the tests.
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(m_root, qPrintable(component.errorString()));
}

void TestTextLanguage::onlyTextsWithAnAccessibleGetOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tagged");

    QTest::newRow("text with an accessible") << u"named"_s << true;
    // Qt Quick gives none to a text nobody made accessible; nor does the factory.
    QTest::newRow("text without one") << u"plain"_s << false;
    // The box does have an accessible name, so here it is the item's type that rules it out.
    QTest::newRow("not a text") << u"box"_s << false;
}

void TestTextLanguage::onlyTextsWithAnAccessibleGetOne()
{
    QFETCH(QString, name);
    QFETCH(bool, tagged);
    // The class name is the same in each row, so the factory has to tell the items apart by the
    // object it is given.
    Made made(TextLanguage::create(u"QQuickText"_s, item(name)));
    QCOMPARE(made != nullptr, tagged);
    QVERIFY(TextLanguage::create(u"QQuickText"_s, nullptr) == nullptr);
}

void TestTextLanguage::languageOfTheShownTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("attributes");

    QTest::newRow("Dutch") << u"nl_NL"_s << u"language:nl;"_s;
    QTest::newRow("Flemish device: the Dutch texts") << u"nl_BE"_s << u"language:nl;"_s;
    QTest::newRow("British English") << u"en_GB"_s << u"language:en-GB;"_s;
    QTest::newRow("other language: the fallback's") << u"de_DE"_s << u"language:en-GB;"_s;
    QTest::newRow("no language: none said") << QString() << QString();
}

void TestTextLanguage::languageOfTheShownTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, attributes);
    Made text(TextLanguage::create(u"QQuickText"_s, item(u"named"_s)));
    QVERIFY(text && text->textInterface());
    AppTranslator translator;
    // A change of language after the accessible was made reaches it too.
    translator.setCurrentLocale(LocaleId::parse(locale == u"en_GB" ? u"nl_NL" : u"en_GB"));
    // The locale set just before differs from the row's: nl_NL ahead of en_GB, en_GB ahead of the
    // others. For nl_NL, an answer fixed at the first change would still say en-GB and fail.
    translator.setCurrentLocale(LocaleId::parse(locale));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textInterface()->attributes(0, &start, &end), attributes);
}

void TestTextLanguage::oneRunOverTheWholeText()
{
    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(u"nl_NL"));
    Made text(TextLanguage::create(u"QQuickText"_s, item(u"named"_s)));
    // Must match the text of the "named" item: 14 characters, so the loop tries 0, 5 and 14, the
    // end itself included.
    const int length = int(u"Openingstijden"_s.size());
    for (const int offset : {0, 5, length}) {
        // Reset to -1 for each offset, so a bound left unwritten fails the comparison.
        int start = -1;
        int end = -1;
        QCOMPARE(text->textInterface()->attributes(offset, &start, &end), u"language:nl;"_s);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    int start = -1;
    int end = -1;
    // Offset 15 lies past the end: no attributes, and an empty run from 15 to 15.
    QCOMPARE(text->textInterface()->attributes(length + 1, &start, &end), QString());
    QCOMPARE(start, length + 1);
    QCOMPARE(end, length + 1);
}

void TestTextLanguage::answersOnceInstalledAfterQtQuick()
{
    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(u"en_GB"));
    // Qt Quick's module has loaded (the component above): installed now, the factory is asked first.
    TextLanguage::install();
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nText { text: \"Notice\"; Accessible.name: text }", QUrl(u"late.qml"_s));
    std::unique_ptr<QObject> late(component.create());
    // Not wrapped in Made: this interface comes from the registry, which already owns it.
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(late.get());
    QVERIFY(text && text->textInterface());
    int start = -1;
    int end = -1;
    QCOMPARE(text->textInterface()->attributes(0, &start, &end), u"language:en-GB;"_s);
    QCOMPARE(text->text(QAccessible::Name), u"Notice"_s);
}

QTEST_MAIN(TestTextLanguage)

#include "tst_text_language.moc"
