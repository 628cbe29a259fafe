#pragma once

#include "locale/translation_lookup.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <optional>

class QQmlEngine;

// Answers qsTrId() and the other translate calls from the app's translation table for the current locale.
class AppTranslator : public QTranslator {
    Q_OBJECT

public:
    // The app's own table (Languages::keys()) with the fallback locale en_GB.
    explicit AppTranslator(QObject *parent = nullptr);
    explicit AppTranslator(TranslationLookup lookup, QObject *parent = nullptr);

    // The text of sourceText taken as a translation key; a null string when no map holds it, so that the next
    // translator, and at last Qt itself (which shows the key), answers.
    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }

    // Also makes the locale of the texts shown Qt's default locale (see shownLocale()).
    void setCurrentLocale(std::optional<LocaleId> locale);
    // The locale of the texts the app shows: the current one where the table has its language, else the fallback;
    // the C locale where neither answers.
    [[nodiscard]] QLocale shownLocale() const;
    [[nodiscard]] const std::optional<LocaleId> &currentLocale() const { return m_currentLocale; }
    [[nodiscard]] const TranslationLookup &lookup() const { return m_lookup; }

private:
    TranslationLookup m_lookup;
    std::optional<LocaleId> m_currentLocale;
};

// Turns the system's locale-change events into one language change on the next turn of the event loop.
// Install it as an event filter on the application object, which sees the events of every object.
class LanguageChangeWatcher : public QObject {
    Q_OBJECT

public:
    using LocaleSource = std::function<std::optional<LocaleId>()>;

    // deviceLocale answers the device's locale at the time of the change; engine may be null.
    LanguageChangeWatcher(AppTranslator *translator, QQmlEngine *engine, LocaleSource deviceLocale,
                          QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // After the translator has the new locale and the engine's translated bindings are evaluated again.
    void languageChanged();

private:
    void changeLanguage();

    QPointer<AppTranslator> m_translator;
    QPointer<QQmlEngine> m_engine;
    LocaleSource m_deviceLocale;
    bool m_isChangePending = false;
};
