// Fuzzes what becomes of a locale name (the device's, or a preview's --locale): the canonical language and region
// codes, the locale read from the name, and the text the translation lookup answers for it. Every input is read
// three ways, as UTF-8, as Latin-1 and as UTF-16, since a name can reach the app from any of them.
#include "fuzz_check.h"
#include "locale/locale_code_aliases.h"
#include "locale/locale_codes.h"
#include "locale/translation_lookup.h"
#include "locale/translations.h"

#include <QLatin1StringView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;
using fuzz::require;

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLower(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

bool isAsciiUpper(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool isDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isAsciiDigit);
}

// Upper-case ASCII letters made lower case and the other way round; everything else kept.
QString swapAsciiCase(QString s)
{
    for (QChar &c : s) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - u'a' + u'A');
        } else if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() - u'A' + u'a');
        }
    }
    return s;
}

// The alias table read from start to end: what its search by halving must agree with.
template<typename Aliases> QString replacedByTable(const QString &code, const Aliases &aliases)
{
    for (const auto &alias : aliases) {
        if (code == QLatin1StringView(alias.deprecated.data(), static_cast<qsizetype>(alias.deprecated.size()))) {
            return QString::fromLatin1(alias.preferred.data(), static_cast<qsizetype>(alias.preferred.size()));
        }
    }
    return code;
}

void checkCodes(const QString &input)
{
    const QString language = LocaleCodes::canonicalLanguage(input);
    require(language == replacedByTable(input.toLower(), LocaleCodeAliases::languages),
            "the canonical language is the code in lower case, a deprecated code replaced as the table says", input);
    require(LocaleCodes::canonicalLanguage(language) == language, "canonicalising a language twice changes nothing",
            input);

    const QString region = LocaleCodes::canonicalRegion(input);
    require(region == replacedByTable(input.toUpper(), LocaleCodeAliases::regions),
            "the canonical region is the code in upper case, a deprecated code replaced as the table says", input);
    require(LocaleCodes::canonicalRegion(region) == region, "canonicalising a region twice changes nothing", input);

    const QString swapped = swapAsciiCase(input);
    require(LocaleCodes::canonicalLanguage(swapped) == language, "the canonical language does not depend on case",
            input);
    require(LocaleCodes::canonicalRegion(swapped) == region, "the canonical region does not depend on case", input);
}

// The locale proper: the name without a codeset (".UTF-8") and modifier ("@latin").
QStringView properPart(QStringView name)
{
    const auto end = std::find_if(name.begin(), name.end(), [](QChar c) { return c == u'.' || c == u'@'; });
    return name.first(end - name.begin());
}

QList<QStringView> subtags(QStringView proper)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= proper.size(); ++i) {
        if (i == proper.size() || proper[i] == u'_' || proper[i] == u'-') {
            parts.append(proper.sliced(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// What a locale name is, said simply: a language of two or three letters, then any number of subtags of one to
// eight letters and digits, each after "_" or "-".
bool hasLocaleForm(const QList<QStringView> &parts)
{
    const QStringView language = parts.first();
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isAsciiLetter)) {
        return false;
    }
    return std::all_of(parts.begin() + 1, parts.end(), [](QStringView part) {
        return !part.isEmpty() && part.size() <= 8 &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
    });
}

bool isRegion(QStringView part)
{
    return (part.size() == 2 && std::all_of(part.begin(), part.end(), isAsciiLetter)) ||
           (part.size() == 3 && isDigits(part));
}

void checkParse(const QString &input)
{
    const std::optional<LocaleId> locale = LocaleId::parse(input);
    const QStringView proper = properPart(input);
    const QList<QStringView> parts = subtags(proper);
    require(locale.has_value() == hasLocaleForm(parts),
            "a name is a locale exactly when it is a language followed by subtags", input);

    require(LocaleId::parse(proper) == locale, "the codeset and the modifier do not change the locale", input);
    require(LocaleId::parse(swapAsciiCase(input)) == locale, "the locale does not depend on case", input);
    require(LocaleId::parse(QString(input).replace(u'_', u'-')) == locale &&
                LocaleId::parse(QString(input).replace(u'-', u'_')) == locale,
            "'_' and '-' separate subtags alike", input);
    if (!locale) {
        return;
    }

    require((locale->language.size() == 2 || locale->language.size() == 3) && isAsciiLower(locale->language),
            "the language is two or three lower-case letters", input);
    require(locale->country.isEmpty() || (locale->country.size() == 2 && isAsciiUpper(locale->country)) ||
                (locale->country.size() == 3 && isDigits(locale->country)),
            "the country is two upper-case letters, three digits or nothing", input);
    require(locale->language == LocaleCodes::canonicalLanguage(parts.first()),
            "the language is the name's first subtag, canonical", input);
    // The region is the subtag after the language, or after a script ("zh-Hant-TW").
    qsizetype regionAt = 1;
    if (parts.size() > 1 && parts.at(1).size() == 4 &&
        std::all_of(parts.at(1).begin(), parts.at(1).end(), isAsciiLetter)) {
        regionAt = 2;
    }
    const QString expectedCountry = regionAt < parts.size() && isRegion(parts.at(regionAt))
                                        ? LocaleCodes::canonicalRegion(parts.at(regionAt))
                                        : QString();
    require(locale->country == expectedCountry, "the country is the name's region subtag, canonical", input);

    require(locale->canonical() == *locale, "a locale read from a name is canonical", input);
    require(LocaleId::parse(locale->name()) == locale, "a locale's name reads back as the same locale", input);
}

// The app's own table and lookup, as its translator makes them, built once.
struct AppTexts {
    TranslationTable table = Languages::keys();
    TranslationLookup lookup{table, LocaleId{u"en"_s, u"GB"_s}};
    QHash<QString, QString> dutch = textsOf(u"nl_NL"_s);
    QHash<QString, QString> english = textsOf(u"en_GB"_s);
    QStringList keys = english.keys();

    [[nodiscard]] QHash<QString, QString> textsOf(const QString &localeName) const
    {
        const auto locale = std::find_if(table.begin(), table.end(),
                                         [&](const LocaleTexts &texts) { return texts.localeName == localeName; });
        return locale == table.end() ? QHash<QString, QString>() : locale->texts;
    }
};

const AppTexts &app()
{
    static const AppTexts texts;
    require(!texts.dutch.isEmpty() && !texts.keys.isEmpty(), "the table holds Dutch and British English");
    return texts;
}

void checkLookup(const QString &input)
{
    const auto &[table, lookup, dutch, english, keys] = app();

    const std::optional<LocaleId> locale = LocaleId::parse(input);
    const QString someKey = u"menuScreen3"_s;
    if (!locale) {
        require(lookup.text(locale, someKey) == someKey && !lookup.find(locale, someKey),
                "without a locale the lookup answers with the key", input);
    }

    // A name that is no locale stands for the fallback, as at the app's start; Dutch is the only other language.
    const LocaleId current = locale.value_or(*lookup.fallback());
    const QHash<QString, QString> &expected = current.language == u"nl"_s ? dutch : english;
    // A few keys for each input, a different few for different inputs: every key is a lookup like any other.
    const std::size_t first = qHash(input);
    for (std::size_t i = 0; i < 3; ++i) {
        const QString &key = keys.at(static_cast<qsizetype>((first + i) % static_cast<std::size_t>(keys.size())));
        const QString text = lookup.text(current, key);
        require(!text.isEmpty() && text == expected.value(key),
                "every key has its text in the locale's language, else in British English", input);
    }
    if (english.contains(input)) {
        require(lookup.text(current, input) == expected.value(input), "the input as a key finds its text", input);
    } else {
        require(lookup.text(current, input) == input && !lookup.find(current, input),
                "an unknown key is answered with itself", input);
    }
}

// A locale made of any codes, as a caller may build it: wherever it is used, its codes are read in canonical form.
void checkLocaleAsWritten(const QString &input)
{
    const auto &[table, lookup, dutch, english, keys] = app();
    const QString someKey = u"menuScreen3"_s;

    const qsizetype underscore = input.indexOf(u'_');
    const LocaleId asWritten{input.left(underscore), underscore < 0 ? QString() : input.mid(underscore + 1)};
    const LocaleId canonical = asWritten.canonical();
    require(canonical.canonical() == canonical, "canonicalising a locale twice changes nothing", input);
    require(lookup.find(asWritten, someKey) == lookup.find(canonical, someKey),
            "the lookup reads a locale's codes in canonical form", input);

    // The same codes as the fallback: found only by the fallback's full name, never by its language alone.
    const TranslationLookup withFallback(table, asWritten);
    require(withFallback.fallback() == canonical, "the fallback is kept in canonical form", input);
    const QString fallbackName = canonical.name();
    const QString fallbackText = fallbackName == u"nl_NL"_s   ? dutch.value(someKey)
                                 : fallbackName == u"en_GB"_s ? english.value(someKey)
                                                              : someKey;
    require(withFallback.text(LocaleId{u"de"_s, u"DE"_s}, someKey) == fallbackText,
            "a locale without a map of its own gets the fallback's text", input);
}

void check(const QString &input)
{
    checkParse(input);
    checkLookup(input);
    // Qt's case mapping keeps or replaces an unpaired surrogate depending on the path it takes, so the codes on
    // their own are checked with valid text alone. Such text never reaches them from a name: LocaleId::parse
    // takes ASCII letters only.
    if (input.isValidUtf16()) {
        checkCodes(input);
        checkLocaleAsWritten(input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    check(QString::fromUtf8(bytes, length));
    check(QString::fromLatin1(bytes, length));
    // Copied, since the fuzzer's bytes need not be aligned for char16_t.
    QString utf16(length / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), data, static_cast<std::size_t>(length / 2) * sizeof(char16_t));
    check(utf16);
    return 0;
}
