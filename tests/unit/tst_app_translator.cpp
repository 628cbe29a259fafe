/*
 * Checks a translator that finds texts by key and a watcher that turns reports of a changed locale
 * into one change of language. Lookups are made directly, through a script engine and through a
 * QML label bound to a key. The change tests send QEvent::LocaleChange themselves and run the
 * event loop before they read the result, since the watcher acts on its next turn. An installed
 * translator, an event filter on the application and Qt's default locale act on the whole process,
 * so each test builds its own translator.
 */
#include "locale/app_translator.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Counts the locale-change events that reach it.
class LocaleChangeRecorder : public QObject {
public:
    int count = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange) {
            ++count;
        }
        return QObject::event(event);
    }
};

// A QML object with one text property; registered here so that the test needs no QML module from disk.
class Label : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

signals:
    void textChanged();

private:
    QString m_text;
};

// A label bound to the translation of menuScreen3.
std::unique_ptr<QObject> createLabel(QQmlEngine &engine)
{
    // create() hands the object to the caller, hence the unique_ptr. Its binding runs in the
    // engine, so the engine must outlive the label; callers declare the engine first, which
    // destroys it last.
    QQmlComponent component(&engine);
    component.setData("import ZelvanoTest\nLabel { text: qsTrId(\"menuScreen3\") }", QUrl());
    std::unique_ptr<QObject> label(component.create());
    // create() returns null when the QML does not compile, for instance when Label is not
    // registered yet. The warning keeps the reason, and the caller's QVERIFY ends the test.
    if (!label) {
        qWarning() << component.errorString();
    }
    return label;
}

// The system reports a change to the application and to each window.
void reportLocaleChange(const QList<QObject *> &receivers)
{
    for (QObject *receiver : receivers) {
        QEvent event(QEvent::LocaleChange);
        QCoreApplication::sendEvent(receiver, &event);
    }
}

} // namespace

// The app's translator behind qsTrId() and the language change that follows the system's locale.
class TestAppTranslator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void translate_data();
    void translate();
    void scriptLookup_data();
    void scriptLookup();
    void shownLocaleIsQtsDefault_data();
    void shownLocaleIsQtsDefault();
    void languageChange_data();
    void languageChange();
    void languageChangeWithoutEngine();
    void localeEventsStillDelivered();
};

// Qt Test runs this once before the first test; the registration holds for every engine made later
// in the process.
void TestAppTranslator::initTestCase()
{
    qmlRegisterType<Label>("ZelvanoTest", 1, 0, "Label");
}

void TestAppTranslator::translate_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("sourceText");
    QTest::addColumn<QString>("expected"); // null: no answer, Qt falls back

    QTest::newRow("id without context") << QByteArray() << "menuScreen3"_ba << u"Werken"_s;
    QTest::newRow("id with a context") << "Main"_ba
                                       << "menuScreen4"_ba << u"Bedrijf"_s;
    QTest::newRow("found through fallback") << QByteArray() << "closed"_ba << u"GESLOTEN"_s;
    QTest::newRow("missing key") << QByteArray() << "menuScreen9"_ba << QString();
    QTest::newRow("empty key") << QByteArray() << ""_ba << QString();
    QTest::newRow("no key") << QByteArray() << QByteArray() << QString();
}

void TestAppTranslator::translate()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, sourceText);
    QFETCH(QString, expected);

    AppTranslator translator;
    // Asked before a locale is set: installTranslator() returns false for an empty translator and
    // sends no LanguageChange event, so the translator must count as filled from the start.
    QVERIFY(!translator.isEmpty());
    translator.setCurrentLocale(LocaleId::parse(u"nl_NL"));
    // constData() of a null QByteArray points at an empty string, so the "no key" row reaches the
    // translator as nullptr only through this check.
    const QString text = translator.translate(context.isNull() ? nullptr : context.constData(),
                                              sourceText.isNull() ? nullptr : sourceText.constData());
    QCOMPARE(text, expected);
    // A null and an empty QString compare equal, so nullness is checked apart. Qt moves on to the
    // next translator, and at last to the key itself, only when the answer is null.
    QCOMPARE(text.isNull(), expected.isNull());
}

// The shown locale is that of the texts, not the one asked for: nl_BE gives nl_NL and en_US gives
// en_GB by language alone, while de_DE ends at the fallback, en_GB.
void TestAppTranslator::shownLocaleIsQtsDefault_data()
{
    QTest::addColumn<QString>("locale"); // empty: no current locale
    QTest::addColumn<QString>("shown");

    QTest::newRow("Dutch") << u"nl_NL"_s << u"nl_NL"_s;
    QTest::newRow("Flemish shows the Dutch texts") << u"nl_BE"_s << u"nl_NL"_s;
    QTest::newRow("English") << u"en_GB"_s << u"en_GB"_s;
    QTest::newRow("American shows the British texts") << u"en_US"_s << u"en_GB"_s;
    QTest::newRow("other language: the fallback's") << u"de_DE"_s << u"en_GB"_s;
    QTest::newRow("no locale: the keys, in no language") << QString() << u"C"_s;
}

// The language a screen reader is told the texts are in is the one they are shown in, and it follows each change:
// Qt's AT-SPI bridge answers Qt's default locale as the application's.
void TestAppTranslator::shownLocaleIsQtsDefault()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);

    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(locale));
    QCOMPARE(translator.shownLocale().name(), shown);
    // A default-constructed QLocale copies Qt's default at that moment, so a new one is made after
    // each change.
    QCOMPARE(QLocale().name(), shown);
    // And back: a later change of language moves it again.
    translator.setCurrentLocale(LocaleId::parse(shown == u"nl_NL" ? u"en_GB" : u"nl_NL"));
    // The second locale differs from the one shown, en_GB after nl_NL and nl_NL after en_GB or C,
    // so a default that stayed put would fail here.
    QCOMPARE(QLocale().name(), shown == u"nl_NL" ? u"en_GB"_s : u"nl_NL"_s);
}

void TestAppTranslator::scriptLookup_data()
{
    QTest::addColumn<QString>("locale"); // empty: no current locale
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Dutch") << u"nl_NL"_s << u"qsTrId('menuScreen3')"_s << u"Werken"_s;
    QTest::newRow("Dutch by language") << u"nl_BE"_s << u"qsTrId('menuScreen3')"_s << u"Werken"_s;
    QTest::newRow("English by language") << u"en_US"_s << u"qsTrId('menuScreen3')"_s << u"Work"_s;
    QTest::newRow("other language: fallback") << u"de_DE"_s << u"qsTrId('shortday')"_s << u"1:00 pm to 6:00 pm"_s;
    QTest::newRow("missing key shows the key") << u"nl_NL"_s << u"qsTrId('menuScreen9')"_s << u"menuScreen9"_s;
    QTest::newRow("no locale shows the key") << QString() << u"qsTrId('menuScreen3')"_s << u"menuScreen3"_s;
    QTest::newRow("qsTr with a text as key") << u"nl_NL"_s << u"qsTr('orderFlower')"_s << u"Bloemen Bestellen"_s;
}

void TestAppTranslator::scriptLookup()
{
    QFETCH(QString, locale);
    QFETCH(QString, expression);
    QFETCH(QString, expected);

    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(locale));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, the guard runs before the translator is destroyed. It also
    // runs when a check fails, because QVERIFY and QCOMPARE then return from the function at once.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QJSEngine engine;
    engine.installExtensions(QJSEngine::TranslationExtension);
    const QJSValue result = engine.evaluate(expression);
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toString(), expected);
}

void TestAppTranslator::languageChange_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expectedLabel");

    QTest::newRow("to British English") << u"en_GB"_s << u"Work"_s;
    QTest::newRow("to German: fallback") << u"de_DE"_s << u"Work"_s;
    QTest::newRow("to C: no locale, the key") << u"C"_s << u"menuScreen3"_s;
}

void TestAppTranslator::languageChange()
{
    QFETCH(QString, device);
    QFETCH(QString, expectedLabel);

    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(u"nl_NL"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QQmlEngine engine;
    const std::unique_ptr<QObject> view = createLabel(engine);
    QVERIFY(view);
    QCOMPARE(view->property("text").toString(), u"Werken"_s);

    QString deviceLocale = device;
    int asked = 0;
    // The callback captures deviceLocale by reference, so the test changes the later answer by
    // assigning to it; asked counts how often the watcher wants to know.
    LanguageChangeWatcher watcher(&translator, &engine, [&] {
        ++asked;
        return LocaleId::parse(deviceLocale);
    });
    // A filter on the application sees the events of every object in its thread, so the report
    // sent to the label reaches the watcher too.
    QCoreApplication::instance()->installEventFilter(&watcher);
    QSignalSpy changed(&watcher, &LanguageChangeWatcher::languageChanged);

    reportLocaleChange({QCoreApplication::instance(), view.get(), QCoreApplication::instance()});
    // Nothing happens while the reports come in.
    QCOMPARE(asked, 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(translator.currentLocale()->name(), u"nl_NL"_s);
    QCOMPARE(view->property("text").toString(), u"Werken"_s);

    // The next turn of the loop makes one change for all of them.
    QCoreApplication::processEvents();
    QCOMPARE(asked, 1);
    QCOMPARE(changed.count(), 1);
    // Compared as a whole, without reading a name: in the C row there is no current locale to read
    // one from.
    QCOMPARE(translator.currentLocale(), LocaleId::parse(deviceLocale));
    QCOMPARE(view->property("text").toString(), expectedLabel);

    // A second turn shows that the other two reports have left no change waiting in the queue.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);

    // A later report makes a change of its own, back to Dutch.
    deviceLocale = u"nl_BE"_s;
    reportLocaleChange({QCoreApplication::instance()});
    QCoreApplication::processEvents();
    QCOMPARE(asked, 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(view->property("text").toString(), u"Werken"_s);
}

void TestAppTranslator::languageChangeWithoutEngine()
{
    AppTranslator translator;
    translator.setCurrentLocale(LocaleId::parse(u"nl_NL"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // An engine the watcher does not know keeps its texts: only retranslate() brings the new language.
    QQmlEngine otherEngine;
    const std::unique_ptr<QObject> view = createLabel(otherEngine);
    QVERIFY(view);

    LanguageChangeWatcher watcher(&translator, nullptr, [] { return LocaleId::parse(u"en_GB"); });
    QCoreApplication::instance()->installEventFilter(&watcher);
    QSignalSpy changed(&watcher, &LanguageChangeWatcher::languageChanged);

    reportLocaleChange({QCoreApplication::instance()});
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(translator.currentLocale()->name(), u"en_GB"_s);
    // The binding depends on no property that changed, so the new locale alone does not make it
    // run again.
    QCOMPARE(view->property("text").toString(), u"Werken"_s);

    otherEngine.retranslate();
    QCOMPARE(view->property("text").toString(), u"Work"_s);
}

// The watcher filters every event of the application and must let them pass. The recorder counts
// in its own event(), which runs after the filters, so a swallowed report would leave its count at
// 0. That count is right at once, while the language change needs a turn of the loop.
void TestAppTranslator::localeEventsStillDelivered()
{
    AppTranslator translator;
    LanguageChangeWatcher watcher(&translator, nullptr, [] { return LocaleId::parse(u"en_GB"); });
    QCoreApplication::instance()->installEventFilter(&watcher);
    QSignalSpy changed(&watcher, &LanguageChangeWatcher::languageChanged);

    LocaleChangeRecorder recorder;
    reportLocaleChange({&recorder});
    QCOMPARE(recorder.count, 1);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

// Events, translators and filters need an application object, but no window is shown, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestAppTranslator)

#include "tst_app_translator.moc"
