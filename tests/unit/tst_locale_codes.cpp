/*
 * Pins down how language and region codes are brought to one canonical form: deprecated codes are
 * replaced, letter case is settled, and unknown codes pass through. Two table-driven tests feed
 * chosen codes to LocaleCodes, and a last one walks the alias tables themselves, so an entry added
 * later is tested without a new row. The functions under test take a string and return one, and
 * the tests share no state.
 */
#include "locale/locale_code_aliases.h"
#include "locale/locale_codes.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Canonical language and region codes: deprecated codes replaced, case normalised, other codes kept.
class TestLocaleCodes : public QObject {
    Q_OBJECT

private slots:
    void canonicalLanguage_data();
    void canonicalLanguage();
    void canonicalRegion_data();
    void canonicalRegion();
    void everyAliasIsFinal();
};

void TestLocaleCodes::canonicalLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // The deprecated two-letter codes.
    QTest::newRow("iw") << u"iw"_s << u"he"_s;
    QTest::newRow("in") << u"in"_s << u"id"_s;
    QTest::newRow("ji") << u"ji"_s << u"yi"_s;
    QTest::newRow("jw") << u"jw"_s << u"jv"_s;
    QTest::newRow("mo") << u"mo"_s << u"ro"_s;
    // Deprecated three-letter codes, some replaced by a two-letter code, two sharing a replacement.
    QTest::newRow("drh") << u"drh"_s << u"khk"_s;
    QTest::newRow("adp") << u"adp"_s << u"dz"_s;
    QTest::newRow("tnf") << u"tnf"_s << u"prs"_s;
    QTest::newRow("drw") << u"drw"_s << u"prs"_s;
    // The two ends of the table are tested because a search that is off by one at its bounds would
    // miss exactly these.
    QTest::newRow("first in table") << u"aam"_s << u"aas"_s;
    QTest::newRow("last in table") << u"zir"_s << u"scv"_s;
    // Any case on input, lower case out.
    QTest::newRow("upper deprecated") << u"IW"_s << u"he"_s;
    QTest::newRow("mixed deprecated") << u"Mo"_s << u"ro"_s;
    QTest::newRow("upper current") << u"NL"_s << u"nl"_s;
    // Current and unknown codes stay.
    QTest::newRow("current nl") << u"nl"_s << u"nl"_s;
    QTest::newRow("current he") << u"he"_s << u"he"_s;
    QTest::newRow("preferred value") << u"khk"_s << u"khk"_s;
    QTest::newRow("unknown") << u"qx"_s << u"qx"_s;
    // In alphabetical order "iz" falls between the entries "iw" and "ji", so a lookup that settles
    // for the nearest entry would wrongly change it.
    QTest::newRow("between entries") << u"iz"_s << u"iz"_s;
    // This row and the next demand a match of the whole code: neither "i" nor "iwx" may be taken
    // for "iw".
    QTest::newRow("prefix of an entry") << u"i"_s << u"i"_s;
    QTest::newRow("entry as prefix") << u"iwx"_s << u"iwx"_s;
    // As a region, BU becomes MM. As a language the same letters stay, so the two tables must not
    // be mixed; the region rows test the reverse with IW.
    QTest::newRow("region code as language") << u"bu"_s << u"bu"_s;
    QTest::newRow("empty") << QString() << QString();
    // Lower-casing has to reach beyond ASCII: Ï becomes ï.
    QTest::newRow("non-ASCII") << u"ÏW"_s << u"ïw"_s;
}

void TestLocaleCodes::canonicalLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);

    QCOMPARE(LocaleCodes::canonicalLanguage(code), expected);
}

void TestLocaleCodes::canonicalRegion_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("BU") << u"BU"_s << u"MM"_s;
    QTest::newRow("DD") << u"DD"_s << u"DE"_s;
    QTest::newRow("FX") << u"FX"_s << u"FR"_s;
    QTest::newRow("TP") << u"TP"_s << u"TL"_s;
    QTest::newRow("YD") << u"YD"_s << u"YE"_s;
    QTest::newRow("ZR") << u"ZR"_s << u"CD"_s;
    QTest::newRow("lower deprecated") << u"zr"_s << u"CD"_s;
    QTest::newRow("mixed deprecated") << u"dD"_s << u"DE"_s;
    QTest::newRow("lower current") << u"nl"_s << u"NL"_s;
    QTest::newRow("current") << u"GB"_s << u"GB"_s;
    QTest::newRow("preferred value") << u"MM"_s << u"MM"_s;
    // Regions may also be three digits, which have no case and are kept.
    QTest::newRow("numeric") << u"419"_s << u"419"_s;
    QTest::newRow("language code as region") << u"IW"_s << u"IW"_s;
    QTest::newRow("unknown") << u"QQ"_s << u"QQ"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestLocaleCodes::canonicalRegion()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);

    QCOMPARE(LocaleCodes::canonicalRegion(code), expected);
}

void TestLocaleCodes::everyAliasIsFinal()
{
    // Canonicalising once must be enough: no replacement is itself deprecated, and every entry is reachable.
    for (const auto &alias : LocaleCodeAliases::languages) {
        // The length is passed along with the data, so the conversion does not count on a
        // terminating zero.
        const QString deprecated = QString::fromLatin1(alias.deprecated.data(), qsizetype(alias.deprecated.size()));
        const QString preferred = QString::fromLatin1(alias.preferred.data(), qsizetype(alias.preferred.size()));
        // Looks each entry up through the public function, so one that the search cannot reach,
        // for instance because it stands in the wrong place, fails here.
        QCOMPARE(LocaleCodes::canonicalLanguage(deprecated), preferred);
        // Catches chains. If one entry led from a to b and another from b to c, the line above
        // would accept b for a, but b itself would come back as c here.
        QCOMPARE(LocaleCodes::canonicalLanguage(preferred), preferred);
    }
    for (const auto &alias : LocaleCodeAliases::regions) {
        const QString deprecated = QString::fromLatin1(alias.deprecated.data(), qsizetype(alias.deprecated.size()));
        const QString preferred = QString::fromLatin1(alias.preferred.data(), qsizetype(alias.preferred.size()));
        // The same two checks for regions: ZR must give CD, and CD must stay CD.
        QCOMPARE(LocaleCodes::canonicalRegion(deprecated), preferred);
        QCOMPARE(LocaleCodes::canonicalRegion(preferred), preferred);
    }
}

// Creates no application object, as these string functions are called without one.
QTEST_APPLESS_MAIN(TestLocaleCodes)

#include "tst_locale_codes.moc"
