#include "services/system_brightness.h"

#include "logging.h"
#include "services/platform_services.h"

#include <QJsonObject>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"system_theme"_s;

} // namespace

SystemBrightness::SystemBrightness(QObject *parent)
    : QObject(parent)
{}

void SystemBrightness::start(PlatformChannel &channel)
{
    stop();
    if (!channel.hasService(service)) {
        // Platforms without the service (phones draw their own, previews) are normal: nothing to warn about.
        qCDebug(lcTheme) << "No system theme service; light it is";
        setSystemDark(false);
        markResolved();
        return;
    }
    m_channel = &channel;
    ask(u"colorScheme"_s, std::nullopt);
}

void SystemBrightness::stop()
{
    m_channel = nullptr;
    ++m_start;
}

void SystemBrightness::ask(const QString &method, std::optional<bool> known)
{
    QJsonObject arguments;
    if (known)
        arguments.insert(u"dark"_s, *known);
    m_channel->call(service, method, arguments,
                    [self = QPointer(this), start = m_start](bool success, const QJsonValue &result) {
                        if (!self || self->m_start != start || !self->m_channel)
                            return;
                        const QJsonValue dark = result.toObject().value(u"dark"_s);
                        if (!success || !dark.isBool()) {
                            // The last answer stands; a service that fails once is not asked again.
                            qCDebug(lcTheme) << "The system theme service gave no colour scheme:" << result;
                            self->markResolved();
                            self->stop();
                            return;
                        }
                        self->setSystemDark(dark.toBool());
                        self->markResolved();
                        // The next change, whenever it comes.
                        self->ask(u"colorSchemeChange"_s, dark.toBool());
                    });
}

void SystemBrightness::setOverride(std::optional<bool> dark)
{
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
