#pragma once

#include <QAccessible>
#include <QString>

class QObject;

// Gives the app's texts their language over the accessibility bridge: a Qt Quick text item's accessible answers
// Qt's default locale (the language the app shows, see AppTranslator::shownLocale()) as the "language" text
// attribute over its whole text, as browsers give the `lang` of a page's text, and follows each change of it.
// Qt 6.4's own accessible for Quick items answers no text attributes at all.
class TextLanguage {
public:
    // Makes text items' accessibles ours from now on. Qt asks the factory installed last first, so this goes after
    // Qt Quick's own (which Qt Quick installs as its module loads); a second call moves it last again.
    static void install();

    // The accessibility factory: an accessible for a text item Qt Quick would give one to, else none.
    [[nodiscard]] static QAccessibleInterface *create(const QString &className, QObject *object);

    // The attribute string for a text in `bcp47` ("nl-NL"): "language:nl-NL;"; none for no language.
    [[nodiscard]] static QString attributes(const QString &bcp47);
};
