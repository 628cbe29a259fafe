#pragma once

#include "locale/translations.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

// A locale as the translation lookup sees it: a language code and an optional country code.
struct LocaleId {
    QString language; // "nl"
    QString country;  // "NL"; empty when the locale names no country

    // Reads "nl_NL", "nl-BE", "nl", "nl_NL.UTF-8", "sr_RS@latin", "zh-Hant-TW" with canonical codes; nullopt for an
    // empty name, "C", "POSIX" and names that are not a locale.
    [[nodiscard]] static std::optional<LocaleId> parse(QStringView name);

    // "nl_NL", or the language alone when there is no country.
    [[nodiscard]] QString name() const;

    // The same locale with both codes canonical: lower-case language, upper-case country, no deprecated codes.
    [[nodiscard]] LocaleId canonical() const;

    friend bool operator==(const LocaleId &, const LocaleId &) = default;
};

// Answers the text of a translation key for a locale from a translation table, falling back to a second locale.
class TranslationLookup {
public:
    explicit TranslationLookup(const TranslationTable &table, std::optional<LocaleId> fallback = std::nullopt);

    // The text of key for the current locale, or the key itself when no map that the rule consults holds it.
    [[nodiscard]] QString text(const std::optional<LocaleId> &current, const QString &key) const;

    // As text(), but nullopt where text() answers with the key because no map holds it.
    [[nodiscard]] std::optional<QString> find(const std::optional<LocaleId> &current, const QString &key) const;

    [[nodiscard]] const std::optional<LocaleId> &fallback() const { return m_fallback; }

private:
    using Texts = QHash<QString, QString>;

    [[nodiscard]] static std::optional<QString> textIn(const QHash<QString, Texts> &maps, const QString &mapName,
                                                       const QString &key);

    QHash<QString, Texts> m_byLocaleName;
    // Each language's map: the last map in the table whose locale name starts with that language.
    QHash<QString, Texts> m_byLanguage;
    std::optional<LocaleId> m_fallback;
};

// The app's own table (Languages::keys()) with its fallback locale, British English: what the app's translator
// answers, for C++ that writes a text in a language it is given.
[[nodiscard]] const TranslationLookup &appTranslations();
