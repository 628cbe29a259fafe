/*
 * Checks the app's translation table, the parsing of locale names and the choice of a text for a
 * key. A table is an ordered list of locales, each with its own texts by key, and
 * Languages::keys() gives the app's. TranslationLookup tries the map with the exact locale name,
 * or else the last map of the same language; after that the fallback locale by full name, then by
 * bare language name; and in the end it shows the key itself. The rule is tested on small tables
 * made here, so those tests do not depend on the app's texts.
 */
#include "locale/translation_lookup.h"
#include "locale/translations.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// lookupRule_data passes tables of LocaleTexts through a test column, which needs a metatype for
// the element. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(LocaleTexts)

namespace {

// Every key the screens look up.
const QStringList screenKeys = {
    u"appName"_s,
    u"menuScreen1"_s,
    u"menuScreen2"_s,
    u"menuScreen3"_s,
    u"menuScreen4"_s,
    u"darkMode"_s,
    u"sideBarToggle"_s,
    u"orderFlower"_s,
    u"foundation"_s,
    u"specialist"_s,
    u"call"_s,
    u"text"_s,
    u"email"_s,
    u"companyintro"_s,
    u"companycontent1"_s,
    u"companycontent2"_s,
    u"whatsappDescription"_s,
    u"smsDescription"_s,
    u"brightnessToDark"_s,
    u"brightnessToLight"_s,
    u"photoHomeHeader"_s,
    u"photoPeopleAtTable"_s,
    u"photoPersonInGreenhouse"_s,
    u"photoPersonInShop"_s,
    u"photoShopInside"_s,
    u"photoShopOutside"_s,
    u"aboutLogo"_s,
    u"poweredBy"_s,
    u"poweredByLink"_s,
    u"poweredByDescription"_s,
    u"photoWorkLearn"_s,
    u"photoCompany"_s,
    u"photoBouquet"_s,
    u"openinghours"_s,
    u"addressElsward"_s,
    u"addressMoorvliet"_s,
    u"monday"_s,
    u"tuesday"_s,
    u"wednesday"_s,
    u"thursday"_s,
    u"friday"_s,
    u"saturday"_s,
    u"sunday"_s,
    u"shortday"_s,
    u"longday"_s,
    u"weekendday"_s,
    u"closed"_s,
    u"moorvlietLongday"_s,
    u"moorvlietWeekendday"_s,
    u"workLearn"_s,
    u"workHeader"_s,
    u"headerText"_s,
    u"subHeader"_s,
    u"dagbesteding"_s,
    u"dagbestedingText"_s,
    u"werkplek"_s,
    u"werkplekText"_s,
    u"leerplek"_s,
    u"leerplekText"_s,
    u"contactUs"_s,
    u"thisApp"_s,
};

// Compares names exactly, without the lookup's language rule, so content tests read the very map
// they name. An unknown name gives an empty hash; its value() is an empty string, which then fails
// the comparison in the test.
QHash<QString, QString> textsOf(const TranslationTable &table, const QString &localeName)
{
    for (const LocaleTexts &locale : table) {
        if (locale.localeName == localeName) {
            return locale.texts;
        }
    }
    return {};
}

std::optional<LocaleId> localeFrom(const QString &name)
{
    return LocaleId::parse(name);
}

// The name is stored as given and not parsed, so a row can use a bare language or a made-up
// region. If a key is given twice, the last text stays.
LocaleTexts locale(const QString &name, std::initializer_list<std::pair<QString, QString>> texts)
{
    return {name, QHash<QString, QString>(texts)};
}

} // namespace

// The app's translation table, locale names and the rule that picks the text of a key.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void tableHoldsDutchThenBritishEnglish();
    void everyScreenKeyHasBothTexts_data();
    void everyScreenKeyHasBothTexts();
    void fixedTexts_data();
    void fixedTexts();
    void paragraphsAndLines_data();
    void paragraphsAndLines();
    void contentIsTranslated_data();
    void contentIsTranslated();
    void addresses_data();
    void addresses();

    void parseLocaleName_data();
    void parseLocaleName();

    void appTableLookup_data();
    void appTableLookup();
    void lookupRule_data();
    void lookupRule();
    void noLocaleShowsTheKey();
};

void TestTranslations::tableHoldsDutchThenBritishEnglish()
{
    const TranslationTable table = Languages::keys();
    // The order matters to the lookup, where the later of two maps of one language wins. With one
    // map per language it changes nothing yet, but a Belgian Dutch map added after nl_NL would
    // take over every Dutch device except those set to nl_NL.
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.at(0).localeName, u"nl_NL"_s);
    QCOMPARE(table.at(1).localeName, u"en_GB"_s);
    // No key is left untranslated in either language.
    QStringList dutchKeys = table.at(0).texts.keys();
    QStringList englishKeys = table.at(1).texts.keys();
    // A QHash lists its keys in no fixed order, so both lists are sorted before they are compared.
    dutchKeys.sort();
    englishKeys.sort();
    QCOMPARE(dutchKeys, englishKeys);
}

void TestTranslations::everyScreenKeyHasBothTexts_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : screenKeys) {
        // Each key gets its own row, so a failure names the key and the others are still tested.
        QTest::newRow(qPrintable(key)) << key;
    }
}

void TestTranslations::everyScreenKeyHasBothTexts()
{
    QFETCH(QString, key);
    const TranslationTable table = Languages::keys();
    for (const LocaleTexts &locale : table) {
        // Checked apart from the text, because value() gives an empty string for a missing key too
        // and the two mistakes would look alike.
        QVERIFY2(locale.texts.contains(key), qPrintable(locale.localeName));
        QVERIFY2(!locale.texts.value(key).trimmed().isEmpty(), qPrintable(locale.localeName));
        // Layout is done by the screens: no stray blanks around a text or its lines.
        for (const QString &line : locale.texts.value(key).split(u'\n')) {
            // An empty line passes, so paragraphs may be parted by a blank line: "a\n\nb" gives
            // "a", "" and "b", each equal to its trimmed form.
            QCOMPARE(line, line.trimmed());
        }
    }
}

void TestTranslations::fixedTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dutch");
    QTest::addColumn<QString>("english");

    // Takes plain UTF-16 literals, so the rows below need no _s suffix, and uses the key as the
    // row's name too. fromUtf16 reads up to the closing zero.
    const auto row = [](const char16_t *key, const char16_t *dutch, const char16_t *english) {
        const QString k = QString::fromUtf16(key);
        QTest::newRow(qPrintable(k)) << k << QString::fromUtf16(dutch) << QString::fromUtf16(english);
    };
    row(u"appName", u"Zelvano", u"Zelvano");
    row(u"menuScreen1", u"Home", u"Home");
    row(u"menuScreen2", u"Showroom", u"Showroom");
    row(u"menuScreen3", u"Werken", u"Work");
    row(u"menuScreen4", u"Bedrijf", u"Company");
    row(u"darkMode", u"Helderheid", u"Brightness");
    row(u"sideBarToggle", u"Zijbalk Switch", u"Toggle Sidebar");
    row(u"orderFlower", u"Bloemen Bestellen", u"Order Flowers");
    row(u"foundation", u"Stichting Zelvano", u"Zelvano Foundation");
    row(u"call", u"Bel", u"Call");
    row(u"text", u"SMS", u"Text");
    row(u"email", u"Mail", u"Email");
    row(u"openinghours", u"Openingstijden", u"Opening hours");
    row(u"monday", u"Maandag", u"Monday");
    row(u"tuesday", u"Dinsdag", u"Tuesday");
    row(u"wednesday", u"Woensdag", u"Wednesday");
    row(u"thursday", u"Donderdag", u"Thursday");
    row(u"friday", u"Vrijdag", u"Friday");
    row(u"saturday", u"Zaterdag", u"Saturday");
    row(u"sunday", u"Zondag", u"Sunday");
    row(u"shortday", u"13:00 tot 18:00", u"1:00 pm to 6:00 pm");
    row(u"longday", u"09:00 tot 18:00", u"09:00 am to 6:00 pm");
    row(u"weekendday", u"10:00 tot 17:00", u"10:00 am to 5:00 pm");
    row(u"closed", u"GESLOTEN", u"CLOSED");
    row(u"moorvlietLongday", u"09:30 tot 18:00", u"09:30 am to 6:00 pm");
    // The text is the same as for weekendday, but the key is separate, so one can change without
    // the other; a change meant for both has to be made twice.
    row(u"moorvlietWeekendday", u"10:00 tot 17:00", u"10:00 am to 5:00 pm");
    row(u"workLearn", u"Werk en Leren", u"Work and Learn");
    row(u"workHeader", u"Werk en Leren onder begeleiding", u"Work and Learning under supervision");
    row(u"dagbesteding", u"Dagbesteding", u"Daytime activities");
    row(u"werkplek", u"Werkplek", u"Workplace");
    row(u"leerplek", u"Leerplek", u"Learning Place");
    row(u"contactUs", u"Neem contact op", u"Contact us");
    row(u"thisApp", u"Over deze App", u"About this app");
}

void TestTranslations::fixedTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, dutch);
    QFETCH(QString, english);

    const TranslationTable table = Languages::keys();
    // A missing locale or key gives an empty string here, which fails because no expected text is
    // empty.
    QCOMPARE(textsOf(table, u"nl_NL"_s).value(key), dutch);
    QCOMPARE(textsOf(table, u"en_GB"_s).value(key), english);
}

void TestTranslations::paragraphsAndLines_data()
{
    QTest::addColumn<QString>("key");
    // One number for each paragraph, giving its lines. {2} is one paragraph with a line break in
    // it, {1, 1} is two paragraphs with a blank line between them.
    QTest::addColumn<QList<int>>("linesPerParagraph");

    QTest::newRow("specialist") << u"specialist"_s << QList<int>{1};
    QTest::newRow("companyintro") << u"companyintro"_s << QList<int>{2};
    QTest::newRow("companycontent1") << u"companycontent1"_s << QList<int>{1, 1};
    // A text of the form "a\n\nb\nc" fits: it splits into "a" and "b\nc", which have 1 and 2
    // lines.
    QTest::newRow("companycontent2") << u"companycontent2"_s << QList<int>{1, 2};
    QTest::newRow("addressElsward") << u"addressElsward"_s << QList<int>{2};
    QTest::newRow("addressMoorvliet") << u"addressMoorvliet"_s << QList<int>{2};
    QTest::newRow("headerText") << u"headerText"_s << QList<int>{1, 1};
    QTest::newRow("subHeader") << u"subHeader"_s << QList<int>{1};
    QTest::newRow("dagbestedingText") << u"dagbestedingText"_s << QList<int>{1};
    QTest::newRow("werkplekText") << u"werkplekText"_s << QList<int>{1};
    QTest::newRow("leerplekText") << u"leerplekText"_s << QList<int>{1};
}

void TestTranslations::paragraphsAndLines()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, linesPerParagraph);

    for (const LocaleTexts &locale : Languages::keys()) {
        const QStringList paragraphs = locale.texts.value(key).split(u"\n\n"_s);
        QList<int> lines;
        for (const QString &paragraph : paragraphs) {
            // Catches a missing key, whose empty text splits into one empty paragraph, and a gap
            // of four line breaks, which leaves an empty paragraph in the middle. A gap of three
            // shows in the line count instead, as the next paragraph then starts with an empty
            // line.
            QVERIFY2(!paragraph.trimmed().isEmpty(), qPrintable(locale.localeName));
            lines << int(paragraph.split(u'\n').size());
        }
        QVERIFY2(lines == linesPerParagraph, qPrintable(locale.localeName));
    }
}

void TestTranslations::contentIsTranslated_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dutchWord");
    QTest::addColumn<QString>("englishWord");

    // A word that belongs to each text's topic, in each language.
    QTest::newRow("specialist") << u"specialist"_s << u"Moorvliet"_s << u"Moorvliet"_s;
    QTest::newRow("companyintro") << u"companyintro"_s << u"inspiratie"_s << u"inspiration"_s;
    QTest::newRow("companycontent1") << u"companycontent1"_s << u"aandacht"_s << u"attention"_s;
    QTest::newRow("companycontent2") << u"companycontent2"_s << u"autisme"_s << u"autism"_s;
    QTest::newRow("headerText") << u"headerText"_s << u"arbeidsmarkt"_s << u"labour market"_s;
    QTest::newRow("subHeader") << u"subHeader"_s << u"leerplek"_s << u"learning place"_s;
    QTest::newRow("dagbestedingText") << u"dagbestedingText"_s << u"veilige"_s << u"safe"_s;
    QTest::newRow("werkplekText") << u"werkplekText"_s << u"arbeidsbeperking"_s << u"occupational disability"_s;
    QTest::newRow("leerplekText") << u"leerplekText"_s << u"leerdoelen"_s << u"learning goals"_s;
}

void TestTranslations::contentIsTranslated()
{
    QFETCH(QString, key);
    QFETCH(QString, dutchWord);
    QFETCH(QString, englishWord);

    const TranslationTable table = Languages::keys();
    const QString dutch = textsOf(table, u"nl_NL"_s).value(key);
    const QString english = textsOf(table, u"en_GB"_s).value(key);
    // For specialist the expected word is the same in both languages, so only this comparison
    // shows that the text was translated.
    QVERIFY(dutch != english);
    // The search is case-sensitive, so a word moved to the start of a sentence no longer matches
    // its row.
    QVERIFY2(dutch.contains(dutchWord), qPrintable(dutch));
    QVERIFY2(english.contains(englishWord), qPrintable(english));
}

void TestTranslations::addresses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("town");

    QTest::newRow("Elsward") << u"addressElsward"_s << u"Elsward"_s;
    QTest::newRow("Moorvliet") << u"addressMoorvliet"_s << u"Moorvliet"_s;
}

void TestTranslations::addresses()
{
    QFETCH(QString, key);
    QFETCH(QString, town);

    const TranslationTable table = Languages::keys();
    const QString address = textsOf(table, u"nl_NL"_s).value(key);
    // An address is not translated, so a correction has to be made in both maps.
    QCOMPARE(textsOf(table, u"en_GB"_s).value(key), address);
    // A street and house number, then a Dutch postal code and the town.
    const QRegularExpression form(u"^\\S.* \\d+[a-z]?\\n[1-9]\\d{3} [A-Z]{2} "_s + town + u'$');
    QVERIFY2(form.match(address).hasMatch(), qPrintable(address));
}

void TestTranslations::parseLocaleName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isLocale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");

    QTest::newRow("POSIX form") << u"nl_NL"_s << true << u"nl"_s << u"NL"_s;
    QTest::newRow("BCP 47 form") << u"nl-BE"_s << true << u"nl"_s << u"BE"_s;
    // A name without a country is still a locale, with an empty country.
    QTest::newRow("language only") << u"nl"_s << true << u"nl"_s << QString();
    QTest::newRow("three-letter language") << u"nds_DE"_s << true << u"nds"_s << u"DE"_s;
    QTest::newRow("codeset") << u"nl_NL.UTF-8"_s << true << u"nl"_s << u"NL"_s;
    QTest::newRow("modifier") << u"sr_RS@latin"_s << true << u"sr"_s << u"RS"_s;
    // The codeset has hyphens of its own, so it must be cut off before the name is split, or ISO,
    // 8859 and 15 would be read as subtags.
    QTest::newRow("codeset and modifier") << u"de_DE.ISO-8859-15@euro"_s << true << u"de"_s << u"DE"_s;
    QTest::newRow("language and codeset") << u"en.UTF-8"_s << true << u"en"_s << QString();
    // A four-letter script may stand between language and region; it is skipped, and the region is
    // taken from the subtag after it.
    QTest::newRow("script") << u"zh-Hant-TW"_s << true << u"zh"_s << u"TW"_s;
    QTest::newRow("script only") << u"sr_Latn"_s << true << u"sr"_s << QString();
    // A region is two letters or three digits. The four digits of de-1996 below are therefore a
    // variant and leave the country empty.
    QTest::newRow("numeric region") << u"es-419"_s << true << u"es"_s << u"419"_s;
    QTest::newRow("variant") << u"ca_ES_valencia"_s << true << u"ca"_s << u"ES"_s;
    QTest::newRow("variant without region") << u"de-1996"_s << true << u"de"_s << QString();
    // The language is brought to lower case and the country to upper case, whatever the case of
    // the input.
    QTest::newRow("case") << u"NL_nl"_s << true << u"nl"_s << u"NL"_s;
    // Old codes are replaced by their present ones while parsing: iw becomes he here, DD becomes
    // DE, and mo-zr becomes ro and CD, so case does not hinder the replacement.
    QTest::newRow("deprecated language") << u"iw_IL"_s << true << u"he"_s << u"IL"_s;
    QTest::newRow("deprecated three-letter language") << u"drh"_s << true << u"khk"_s << QString();
    QTest::newRow("deprecated region") << u"de_DD"_s << true << u"de"_s << u"DE"_s;
    QTest::newRow("both deprecated, lower case") << u"mo-zr"_s << true << u"ro"_s << u"CD"_s;

    // From here on the names must give no locale at all, not one with empty fields.
    QTest::newRow("empty") << QString() << false << QString() << QString();
    QTest::newRow("C") << u"C"_s << false << QString() << QString();
    QTest::newRow("C with codeset") << u"C.UTF-8"_s << false << QString() << QString();
    QTest::newRow("POSIX") << u"POSIX"_s << false << QString() << QString();
    QTest::newRow("codeset only") << u".UTF-8"_s << false << QString() << QString();
    QTest::newRow("no language") << u"_NL"_s << false << QString() << QString();
    // A separator with nothing after it spoils the whole name; it is not read as plain nl.
    QTest::newRow("empty country") << u"nl_"_s << false << QString() << QString();
    QTest::newRow("one letter") << u"n_NL"_s << false << QString() << QString();
    QTest::newRow("long language") << u"dutch_NL"_s << false << QString() << QString();
    QTest::newRow("digits as language") << u"12_NL"_s << false << QString() << QString();
    QTest::newRow("blank") << u"nl NL"_s << false << QString() << QString();
    // Subtags after the region are not used, but they still have to be well formed.
    QTest::newRow("bad trailing subtag") << u"nl_NL_!"_s << false << QString() << QString();
}

void TestTranslations::parseLocaleName()
{
    QFETCH(QString, name);
    QFETCH(bool, isLocale);
    QFETCH(QString, language);
    QFETCH(QString, country);

    const std::optional<LocaleId> locale = LocaleId::parse(name);
    QCOMPARE(locale.has_value(), isLocale);
    // Rows without a locale end here; their empty language and country only fill the columns.
    if (locale) {
        QCOMPARE(locale->language, language);
        QCOMPARE(locale->country, country);
        // name() joins with an underscore whichever separator the input had, and leaves out what
        // was skipped: zh-Hant-TW becomes zh_TW, and de-1996 becomes de.
        QCOMPARE(locale->name(), country.isEmpty() ? language : language + u'_' + country);
    }
}

void TestTranslations::appTableLookup_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const TranslationTable table = Languages::keys();
    // Lets a row expect a long text from the table without repeating it; that row tests which map
    // is chosen, not the wording.
    const QHash<QString, QString> english = textsOf(table, u"en_GB"_s);

    QTest::newRow("nl_NL: own map") << u"nl_NL"_s << u"menuScreen3"_s << u"Werken"_s;
    QTest::newRow("nl_BE: Dutch by language") << u"nl_BE"_s << u"menuScreen3"_s << u"Werken"_s;
    QTest::newRow("nl: Dutch by language") << u"nl"_s << u"menuScreen3"_s << u"Werken"_s;
    QTest::newRow("en_US: English by language") << u"en_US"_s << u"menuScreen3"_s << u"Work"_s;
    QTest::newRow("de_DE: fallback") << u"de_DE"_s << u"menuScreen3"_s << u"Work"_s;
    // iw is read as he, for which the app has no map either, so the English fallback answers.
    QTest::newRow("iw_IL: fallback") << u"iw_IL"_s << u"menuScreen3"_s << u"Work"_s;
    QTest::newRow("en_GB: day activities")
        << u"en_GB"_s << u"dagbestedingText"_s << english.value(u"dagbestedingText"_s);
    QTest::newRow("en_GB: short day") << u"en_GB"_s << u"shortday"_s << u"1:00 pm to 6:00 pm"_s;
    QTest::newRow("nl_NL: short day") << u"nl_NL"_s << u"shortday"_s << u"13:00 tot 18:00"_s;
    QTest::newRow("name in any case") << u"NL_nl"_s << u"menuScreen4"_s << u"Bedrijf"_s;
    QTest::newRow("name with codeset") << u"nl_BE.UTF-8"_s << u"menuScreen4"_s << u"Bedrijf"_s;
    // Keys are case-sensitive, and a key found nowhere comes back unchanged, which makes a typing
    // mistake visible on the screen.
    QTest::newRow("misspelled key") << u"nl_NL"_s << u"menuscreen3"_s << u"menuscreen3"_s;
    QTest::newRow("misspelled key, fallback") << u"de_DE"_s << u"menuScreen9"_s << u"menuScreen9"_s;
    QTest::newRow("empty key") << u"nl_NL"_s << QString() << QString();
}

void TestTranslations::appTableLookup()
{
    QFETCH(QString, device);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const TranslationLookup lookup(Languages::keys(), LocaleId{u"en"_s, u"GB"_s});
    QCOMPARE(lookup.text(localeFrom(device), key), expected);
}

void TestTranslations::lookupRule_data()
{
    QTest::addColumn<TranslationTable>("table");
    QTest::addColumn<QString>("fallback"); // empty: no fallback locale
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString k = u"k"_s;
    // Two Dutch maps with different texts for k, so each result tells which of them was used. The
    // key onlyNL is missing from the later one.
    const TranslationTable dutchTwice = {
        locale(u"nl_NL"_s, {{k, u"NL"_s}, {u"onlyNL"_s, u"only NL"_s}}),
        locale(u"nl_BE"_s, {{k, u"BE"_s}}),
        locale(u"en_GB"_s, {{k, u"GB"_s}, {u"onlyNL"_s, u"GB for onlyNL"_s}}),
    };
    QTest::newRow("exact name before language") << dutchTwice << u"en_GB"_s << u"nl_NL"_s << k << u"NL"_s;
    QTest::newRow("exact name, later map") << dutchTwice << u"en_GB"_s << u"nl_BE"_s << k << u"BE"_s;
    // There is no map for nl_SR, so the language decides; nl_NL and nl_BE both fit and the later
    // one, nl_BE, gives "BE".
    QTest::newRow("language: later map wins") << dutchTwice << u"en_GB"_s << u"nl_SR"_s << k << u"BE"_s;
    QTest::newRow("no country: later map wins") << dutchTwice << u"en_GB"_s << u"nl"_s << k << u"BE"_s;
    // Maps of one language are not merged: nl_BE is chosen and lacks the key, so the fallback
    // answers, although nl_NL has a text for it.
    QTest::newRow("earlier map hidden by the later")
        << dutchTwice << u"en_GB"_s << u"nl_SR"_s << u"onlyNL"_s << u"GB for onlyNL"_s;
    QTest::newRow("exact name, key only there")
        << dutchTwice << u"en_GB"_s << u"nl_NL"_s << u"onlyNL"_s << u"only NL"_s;

    // The first map's name equals the current locale nl. Even so the row below expects "BE":
    // without a country there is no match by exact name, only by language, where the later map
    // wins.
    const TranslationTable bareThenCountry = {
        locale(u"nl"_s, {{k, u"bare"_s}}),
        locale(u"nl_BE"_s, {{k, u"BE"_s}}),
    };
    QTest::newRow("no country matches no name") << bareThenCountry << QString() << u"nl"_s << k << u"BE"_s;
    // With the country map gone, the bare nl map serves any Dutch locale, here nl_NL.
    QTest::newRow("bare name is a language group")
        << TranslationTable{bareThenCountry.first()} << QString() << u"nl_NL"_s << k << u"bare"_s;

    const TranslationTable dutchAndBritish = {
        locale(u"nl_NL"_s, {{k, u"NL"_s}}),
        locale(u"en_GB"_s, {{k, u"GB"_s}, {u"onlyGB"_s, u"only GB"_s}}),
    };
    // The fallback is tried for each key, not only when the language is missing: nl_NL has a map,
    // but not this key.
    QTest::newRow("key missing for current: fallback")
        << dutchAndBritish << u"en_GB"_s << u"nl_NL"_s << u"onlyGB"_s << u"only GB"_s;
    QTest::newRow("other language: fallback") << dutchAndBritish << u"en_GB"_s << u"de_DE"_s << k << u"GB"_s;
    // An empty fallback column means none, so nothing stands between the missing text and the key
    // itself.
    QTest::newRow("other language, no fallback") << dutchAndBritish << QString() << u"de_DE"_s << k << k;
    QTest::newRow("missing key, no fallback")
        << dutchAndBritish << QString() << u"nl_NL"_s << u"onlyGB"_s << u"onlyGB"_s;
    QTest::newRow("missing everywhere") << dutchAndBritish << u"en_GB"_s << u"nl_NL"_s << u"absent"_s << u"absent"_s;
    QTest::newRow("empty table") << TranslationTable() << u"en_GB"_s << u"nl_NL"_s << k << k;

    // The fallback is found by its full name, then by a map named after its language alone; never by grouping.
    const TranslationTable bareEnglishFirst = {
        locale(u"en"_s, {{k, u"bare en"_s}, {u"onlyBare"_s, u"only bare"_s}}),
        locale(u"en_GB"_s, {{k, u"GB"_s}}),
    };
    QTest::newRow("fallback full name first") << bareEnglishFirst << u"en_GB"_s << u"de_DE"_s << k << u"GB"_s;
    // The fallback does go on from one map to the next: en_GB lacks the key, so the bare en map is
    // asked. The current locale gets no such second try within its language.
    QTest::newRow("fallback language name next")
        << bareEnglishFirst << u"en_GB"_s << u"de_DE"_s << u"onlyBare"_s << u"only bare"_s;
    QTest::newRow("fallback without country: bare name")
        << bareEnglishFirst << u"en"_s << u"de_DE"_s << k << u"bare en"_s;
    // A current locale en_GB would find this en_US map by its language; as a fallback it does not,
    // and the key is shown.
    QTest::newRow("fallback not grouped by language")
        << TranslationTable{locale(u"en_US"_s, {{k, u"US"_s}})} << u"en_GB"_s << u"de_DE"_s << k << k;
    QTest::newRow("fallback without country, no bare map")
        << TranslationTable{locale(u"en_GB"_s, {{k, u"GB"_s}})} << u"en"_s << u"de_DE"_s << k << k;

    // Deprecated codes in the current and the fallback locale are replaced before they are used.
    QTest::newRow("deprecated language") << TranslationTable{locale(u"he_IL"_s, {{k, u"HE"_s}})} << QString()
                                         << u"iw_IL"_s << k << u"HE"_s;
    // in becomes id, and with no country the id_ID map is then found by its language.
    QTest::newRow("deprecated language, by group")
        << TranslationTable{locale(u"id_ID"_s, {{k, u"ID"_s}})} << QString() << u"in"_s << k << u"ID"_s;
    // my_XX comes last on purpose: a match by language would give "XX", so "MM" proves that BU was
    // replaced by MM before the exact name was looked up.
    const TranslationTable burmese = {
        locale(u"my_MM"_s, {{k, u"MM"_s}}),
        locale(u"my_XX"_s, {{k, u"XX"_s}}),
    };
    QTest::newRow("deprecated region") << burmese << QString() << u"my_BU"_s << k << u"MM"_s;
    QTest::newRow("deprecated fallback") << TranslationTable{locale(u"he_IL"_s, {{k, u"HE"_s}})} << u"iw_IL"_s
                                         << u"de_DE"_s << k << u"HE"_s;
    // A fallback is not matched by language, so without the replacement of BU neither map would
    // fit and the key would come back.
    QTest::newRow("deprecated fallback region") << burmese << u"my_BU"_s << u"de_DE"_s << k << u"MM"_s;
}

void TestTranslations::lookupRule()
{
    QFETCH(TranslationTable, table);
    QFETCH(QString, fallback);
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // The fallback is given as the app gives it, with its codes as written, not parsed.
    std::optional<LocaleId> fallbackLocale;
    if (!fallback.isEmpty()) {
        // Splits at the first underscore: en_GB gives en and GB, while en gives en and an empty
        // country.
        fallbackLocale = LocaleId{fallback.section(u'_', 0, 0), fallback.section(u'_', 1)};
    }
    const TranslationLookup lookup(table, fallbackLocale);
    const std::optional<LocaleId> currentLocale = localeFrom(current);
    // Without a locale the lookup returns the key, so a current name that does not parse would
    // slip through in the rows that expect the key.
    QVERIFY(currentLocale);
    QCOMPARE(lookup.text(currentLocale, key), expected);
    // The same with the current locale's codes as written.
    const LocaleId asWritten{current.section(u'_', 0, 0), current.section(u'_', 1)};
    QCOMPARE(lookup.text(asWritten, key), expected);
}

void TestTranslations::noLocaleShowsTheKey()
{
    // A fallback is set, yet it must not be used: without a current locale the result is the key,
    // not the English text.
    const TranslationLookup lookup(Languages::keys(), LocaleId{u"en"_s, u"GB"_s});
    for (const QString &device : {QString(), u"C"_s, u"POSIX"_s}) {
        QCOMPARE(lookup.text(LocaleId::parse(device), u"menuScreen3"_s), u"menuScreen3"_s);
    }
    QCOMPARE(lookup.text(std::nullopt, u"menuScreen3"_s), u"menuScreen3"_s);
    // find tells a missing text apart from a real one by returning nothing; text puts the key in
    // its place.
    QVERIFY(!lookup.find(std::nullopt, u"menuScreen3"_s));
}

// Runs without any application object, so the translation code tested here must not come to rely
// on a QCoreApplication.
QTEST_APPLESS_MAIN(TestTranslations)

#include "tst_translations.moc"
