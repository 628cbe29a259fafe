/*
 * Follows the system's scheme through a chain of single calls: the first asks for the present
 * value, and each good answer asks for the next change. A start number ties answers to their
 * start, while the override and the system value together decide what isDark gives.
 */
#include "services/system_brightness.h"

#include "logging.h"
#include "services/platform_clients.h"

#include <QJsonObject>
#include <QPointer>

using namespace Qt::StringLiterals;

SystemBrightness::SystemBrightness(QObject *parent)
    : QObject(parent)
{}

void SystemBrightness::start(PlatformChannel &channel)
{
    stop();
    if (!SystemThemeClient(channel).isAvailable()) {
        // Platforms without the service (phones draw their own, previews) are normal: nothing to warn about.
        qCDebug(lcTheme) << "No system theme service; light it is";
        // Set before resolving, so a listener to resolvedChanged already reads the settled value.
        setSystemDark(false);
        markResolved();
        return;
    }
    m_channel = &channel;
    ask(std::nullopt);
}

void SystemBrightness::stop()
{
    m_channel = nullptr;
    // A new number makes answers still under way fail the check in ask, even after a restart has
    // set a channel again.
    ++m_start;
}

void SystemBrightness::ask(std::optional<bool> known)
{
    const SystemThemeClient theme(*m_channel);
    auto answer = [self = QPointer(this), start = m_start](bool success, const QJsonValue &result) {
        if (!self || self->m_start != start || !self->m_channel)
            return;
        const QJsonValue dark = result.toObject().value(u"dark"_s);
        if (!success || !dark.isBool()) {
            // The last answer stands; a service that fails once is not asked again.
            qCDebug(lcTheme) << "The system theme service gave no colour scheme:" << result;
            // Resolving on failure too keeps those waiting for the first answer from waiting
            // forever.
            self->markResolved();
            self->stop();
            return;
        }
        self->setSystemDark(dark.toBool());
        self->markResolved();
        // The next change, whenever it comes.
        self->ask(dark.toBool());
    };
    if (known)
        theme.colorSchemeChange(*known, std::move(answer));
    else
        theme.colorScheme(std::move(answer));
}

void SystemBrightness::setOverride(std::optional<bool> dark)
{
    // Compares the effective value: overriding a dark system with dark emits nothing, with light
    // it emits once.
    const bool wasDark = isDark();
    m_override = dark;
    if (isDark() != wasDark)
        emit darkChanged();
}

void SystemBrightness::setSystemDark(bool dark)
{
    const bool wasDark = isDark();
    m_systemDark = dark;
    if (isDark() != wasDark)
        emit darkChanged();
}

void SystemBrightness::markResolved()
{
    if (m_isResolved)
        return;
    m_isResolved = true;
    emit resolvedChanged();
}
