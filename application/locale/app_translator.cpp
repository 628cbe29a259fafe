#include "locale/app_translator.h"

#include <QEvent>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Debug output (each language change) only when asked for with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcLocale, "zelvano.locale", QtInfoMsg)

QString describe(const std::optional<LocaleId> &locale)
{
    return locale ? locale->name() : u"(none)"_s;
}

} // namespace

AppTranslator::AppTranslator(QObject *parent)
    : AppTranslator(appTranslations(), parent)
{}

AppTranslator::AppTranslator(TranslationLookup lookup, QObject *parent)
    : QTranslator(parent)
    , m_lookup(std::move(lookup))
{}

QString AppTranslator::translate(const char * /*context*/, const char *sourceText, const char * /*disambiguation*/,
                                 int /*n*/) const
{
    if (sourceText == nullptr || *sourceText == '\0') {
        return {};
    }
    return m_lookup.find(m_currentLocale, QString::fromUtf8(sourceText)).value_or(QString());
}

void AppTranslator::setCurrentLocale(std::optional<LocaleId> locale)
{
    m_currentLocale = std::move(locale);
    // Qt's default locale follows the language the texts are shown in: Qt's AT-SPI bridge answers it as the
    // application's locale, and the texts' own language attribute is read from it.
    QLocale::setDefault(shownLocale());
}

QLocale AppTranslator::shownLocale() const
{
    const std::optional<QString> name = m_lookup.find(m_currentLocale, u"localeName"_s);
    return name ? QLocale(*name) : QLocale::c();
}

LanguageChangeWatcher::LanguageChangeWatcher(AppTranslator *translator, QQmlEngine *engine, LocaleSource deviceLocale,
                                             QObject *parent)
    : QObject(parent)
    , m_translator(translator)
    , m_engine(engine)
    , m_deviceLocale(std::move(deviceLocale))
{}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // One change of the system locale can reach several objects (the application, each window): one change.
    if (event->type() == QEvent::LocaleChange && !m_isChangePending) {
        m_isChangePending = true;
        QMetaObject::invokeMethod(this, &LanguageChangeWatcher::changeLanguage, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LanguageChangeWatcher::changeLanguage()
{
    m_isChangePending = false;
    const std::optional<LocaleId> locale = m_deviceLocale ? m_deviceLocale() : std::nullopt;
    qCDebug(lcLocale) << "Language change to" << describe(locale);
    if (m_translator) {
        m_translator->setCurrentLocale(locale);
    }
    if (m_engine) {
        m_engine->retranslate();
    }
    emit languageChanged();
}
