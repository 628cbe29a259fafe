#include "locale/translation_lookup.h"

#include "locale/locale_codes.h"

#include <QList>
#include <algorithm>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allOf(QStringView s, bool (*predicate)(QChar))
{
    return std::all_of(s.begin(), s.end(), predicate);
}

bool isLanguageSubtag(QStringView s)
{
    return (s.size() == 2 || s.size() == 3) && allOf(s, isAsciiLetter);
}

bool isScriptSubtag(QStringView s)
{
    return s.size() == 4 && allOf(s, isAsciiLetter);
}

bool isRegionSubtag(QStringView s)
{
    return (s.size() == 2 && allOf(s, isAsciiLetter)) || (s.size() == 3 && allOf(s, isAsciiDigit));
}

// Variants and the like after the region ("ca_ES_valencia", "de-DE-1996"): read, then ignored.
bool isTrailingSubtag(QStringView s)
{
    return !s.isEmpty() && s.size() <= 8 && allOf(s, [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

} // namespace

std::optional<LocaleId> LocaleId::parse(QStringView name)
{
    // POSIX locale names carry a codeset and a modifier after the locale proper: "sr_RS.UTF-8@latin".
    const auto proper = std::find_if(name.begin(), name.end(), [](QChar c) { return c == u'.' || c == u'@'; });
    name = name.first(proper - name.begin());
    if (name.isEmpty() || name == u"C" || name == u"POSIX") {
        return std::nullopt;
    }

    // Both the POSIX ("nl_NL") and the BCP 47 ("nl-NL") separator occur.
    const QString normalised = name.toString().replace(u'-', u'_');
    const QList<QStringView> parts = QStringView(normalised).split(u'_');
    if (!isLanguageSubtag(parts.first())) {
        return std::nullopt;
    }
    qsizetype next = 1;
    if (next < parts.size() && isScriptSubtag(parts.at(next))) {
        ++next;
    }
    QStringView country;
    if (next < parts.size() && isRegionSubtag(parts.at(next))) {
        country = parts.at(next++);
    }
    for (; next < parts.size(); ++next) {
        if (!isTrailingSubtag(parts.at(next))) {
            return std::nullopt;
        }
    }
    return LocaleId{parts.first().toString(), country.toString()}.canonical();
}

QString LocaleId::name() const
{
    return country.isEmpty() ? language : language + u'_' + country;
}

LocaleId LocaleId::canonical() const
{
    return {LocaleCodes::canonicalLanguage(language),
            country.isEmpty() ? QString() : LocaleCodes::canonicalRegion(country)};
}

TranslationLookup::TranslationLookup(const TranslationTable &table, std::optional<LocaleId> fallback)
    : m_fallback(fallback ? std::optional(fallback->canonical()) : std::nullopt)
{
    // Inserting in table order lets the later of two maps with the same name or language win.
    for (const LocaleTexts &locale : table) {
        m_byLocaleName.insert(locale.localeName, locale.texts);
        m_byLanguage.insert(locale.localeName.section(u'_', 0, 0), locale.texts);
    }
}

QString TranslationLookup::text(const std::optional<LocaleId> &current, const QString &key) const
{
    return find(current, key).value_or(key);
}

std::optional<QString> TranslationLookup::find(const std::optional<LocaleId> &current, const QString &key) const
{
    if (!current) {
        return std::nullopt;
    }
    const LocaleId locale = current->canonical();
    // A locale without a country names no map: "nl" must not pick a map called "nl" ahead of the language's map.
    if (!locale.country.isEmpty()) {
        if (auto found = textIn(m_byLocaleName, locale.name(), key)) {
            return found;
        }
    }
    if (auto found = textIn(m_byLanguage, locale.language, key)) {
        return found;
    }
    if (!m_fallback) {
        return std::nullopt;
    }
    if (!m_fallback->country.isEmpty()) {
        if (auto found = textIn(m_byLocaleName, m_fallback->name(), key)) {
            return found;
        }
    }
    // Only a map named after the fallback's language alone: unlike the current locale, no grouping by language.
    return textIn(m_byLocaleName, m_fallback->language, key);
}

std::optional<QString> TranslationLookup::textIn(const QHash<QString, Texts> &maps, const QString &mapName,
                                                 const QString &key)
{
    const auto map = maps.constFind(mapName);
    if (map == maps.cend()) {
        return std::nullopt;
    }
    const auto text = map->constFind(key);
    if (text == map->cend()) {
        return std::nullopt;
    }
    return *text;
}

const TranslationLookup &appTranslations()
{
    static const TranslationLookup lookup(Languages::keys(), LocaleId{QStringLiteral("en"), QStringLiteral("GB")});
    return lookup;
}
