#pragma once

#include "services/platform_services.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <functional>

/// The app's end of one platform service on the plugin channel: it knows the service's name, and its users call the
/// service's methods by the names of plugin_channel.h, never spelling them.
class ServiceClient {
public:
    /// A client of the service `name` over `channel`, which must outlive it.
    ServiceClient(PlatformChannel &channel, const char *name);

    /// Whether the platform offers the service (its host registered the plugin).
    [[nodiscard]] bool isAvailable() const;
    /// Calls `method`; the reply comes exactly once, possibly before this returns.
    void call(const char *method, const QJsonObject &arguments, tavrin::ServiceReply reply) const;
    /// "service.method", as the log names a call.
    [[nodiscard]] QString describe(const char *method) const;

private:
    PlatformChannel &m_channel;
    QString m_name;
};

/// The URL launcher: opens an address in an external application.
class UrlLauncherClient : public ServiceClient {
public:
    explicit UrlLauncherClient(PlatformChannel &channel);
    /// Hands `url` to the system, marked for a new window or tab where that applies; `done` hears whether it was
    /// opened (false, at once, without a launcher).
    void launch(const QUrl &url, bool newWindow, std::function<void(bool opened)> done) const;
};

/// The system's light/dark setting.
class SystemThemeClient : public ServiceClient {
public:
    explicit SystemThemeClient(PlatformChannel &channel);
    /// The colour scheme now: {"dark": bool}.
    void colorScheme(tavrin::ServiceReply reply) const;
    /// The colour scheme once it differs from `known`: {"dark": bool}.
    void colorSchemeChange(bool known, tavrin::ServiceReply reply) const;
};

/// The status and navigation bars of phones.
class SystemBarsClient : public ServiceClient {
public:
    explicit SystemBarsClient(PlatformChannel &channel);
    void setStyle(const QJsonObject &style, tavrin::ServiceReply reply) const;
};

/// The desktop window manager (macOS and Windows start-up).
class WindowManagerClient : public ServiceClient {
public:
    explicit WindowManagerClient(PlatformChannel &channel);
};

/// The window effects of Windows.
class WindowEffectsClient : public ServiceClient {
public:
    explicit WindowEffectsClient(PlatformChannel &channel);
};

/// The macOS window utilities.
class MacWindowUtilsClient : public ServiceClient {
public:
    explicit MacWindowUtilsClient(PlatformChannel &channel);
};
