#pragma once

#include <QJsonObject>
#include <QString>
#include <tavrin/app_context.h>

/// How the app reaches the platform plugins. The engine offers one in the running app; tests give fakes.
class PlatformChannel {
public:
    virtual ~PlatformChannel() = default;
    [[nodiscard]] virtual bool hasService(const QString &service) const = 0;
    /// The reply comes exactly once, possibly before this returns.
    virtual void call(const QString &service, const QString &method, const QJsonObject &arguments,
                      tavrin::ServiceReply reply) = 0;
};

/// The channel of an app that has no platform plugins: it knows no service, and every call fails.
class NoPlatformServices final : public PlatformChannel {
public:
    [[nodiscard]] bool hasService(const QString &) const override { return false; }
    void call(const QString &service, const QString &method, const QJsonObject &arguments,
              tavrin::ServiceReply reply) override;
};

/// A channel that passes every call on to another one, which may be set and changed later; without one it knows no
/// service. What holds it keeps working when the channel behind it changes.
class ForwardingChannel final : public PlatformChannel {
public:
    /// Sets where the calls go (not owned; null for nowhere).
    void setTarget(PlatformChannel *target) { m_target = target ? target : &m_none; }
    [[nodiscard]] bool hasService(const QString &service) const override { return m_target->hasService(service); }
    void call(const QString &service, const QString &method, const QJsonObject &arguments,
              tavrin::ServiceReply reply) override
    {
        m_target->call(service, method, arguments, std::move(reply));
    }

private:
    NoPlatformServices m_none;
    PlatformChannel *m_target = &m_none;
};

/// The channel of a running engine.
class EngineChannel final : public PlatformChannel {
public:
    explicit EngineChannel(tavrin::AppContext *context)
        : m_context(context)
    {}
    [[nodiscard]] bool hasService(const QString &service) const override { return m_context->hasService(service); }
    void call(const QString &service, const QString &method, const QJsonObject &arguments,
              tavrin::ServiceReply reply) override
    {
        m_context->callService(service, method, arguments, std::move(reply));
    }

private:
    tavrin::AppContext *m_context;
};
