#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The texts of one locale, by translation key.
struct LocaleTexts {
    QString localeName; // language code, an underscore and country code: "nl_NL"
    QHash<QString, QString> texts;
};

// Every locale's texts, in table order; where two locales share a language the later one wins.
using TranslationTable = QList<LocaleTexts>;

// The app's own texts in Dutch (nl_NL) and British English (en_GB).
class Languages {
public:
    [[nodiscard]] static TranslationTable keys();
};
