/*
 * Turns typed calls into requests on the plugin channel, each made of a service name, a method
 * name and a JSON object of arguments. The derived clients fix the service name at construction,
 * and their own methods pack arguments and go through the base class's `call`. The last three
 * clients add no methods, so their users call `call` directly.
 */
#include "services/platform_clients.h"

#include <plugin_channel.h>

using namespace Qt::StringLiterals;

// The name is copied into a QString, so `name` need only be valid during construction; the channel
// is held by reference.
ServiceClient::ServiceClient(PlatformChannel &channel, const char *name)
    : m_channel(channel)
    , m_name(QString::fromLatin1(name))
{}

bool ServiceClient::isAvailable() const
{
    return m_channel.hasService(m_name);
}

void ServiceClient::call(const char *method, const QJsonObject &arguments, tavrin::ServiceReply reply) const
{
    m_channel.call(m_name, QString::fromLatin1(method), arguments, std::move(reply));
}

QString ServiceClient::describe(const char *method) const
{
    return m_name + u'.' + QLatin1String(method);
}

UrlLauncherClient::UrlLauncherClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::url_launcher::name)
{}

void UrlLauncherClient::launch(const QUrl &url, bool newWindow, std::function<void(bool opened)> done) const
{
    // Returns before `done` is moved into the reply below, so it is told of the missing launcher
    // here and not called again.
    if (!isAvailable()) {
        done(false);
        return;
    }
    // Fully encoded, the address is plain ASCII: a space in its path travels as %20.
    const QJsonObject arguments{{u"url"_s, url.toString(QUrl::FullyEncoded)}, {u"newWindow"_s, newWindow}};
    // The lambda owns `done`, because the reply may come after this method has returned.
    call(plugin_channel::url_launcher::launch, arguments,
         [done = std::move(done)](bool success, const QJsonValue &) { done(success); });
}

SystemThemeClient::SystemThemeClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::system_theme::name)
{}

void SystemThemeClient::colorScheme(tavrin::ServiceReply reply) const
{
    call(plugin_channel::system_theme::colorScheme, {}, std::move(reply));
}

void SystemThemeClient::colorSchemeChange(bool known, tavrin::ServiceReply reply) const
{
    call(plugin_channel::system_theme::colorSchemeChange, {{u"dark"_s, known}}, std::move(reply));
}

SystemBarsClient::SystemBarsClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::system_bars::name)
{}

void SystemBarsClient::setStyle(const QJsonObject &style, tavrin::ServiceReply reply) const
{
    call(plugin_channel::system_bars::setStyle, style, std::move(reply));
}

WindowManagerClient::WindowManagerClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::window_manager::name)
{}

WindowEffectsClient::WindowEffectsClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::window_effects::name)
{}

MacWindowUtilsClient::MacWindowUtilsClient(PlatformChannel &channel)
    : ServiceClient(channel, plugin_channel::macos_window_utils::name)
{}
