// The service registry: the handlers that plugins register by name, the calls the application makes to them and the
// delivery of their replies on the UI thread.
#include "engine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

using namespace Qt::StringLiterals;

namespace tavrin {

namespace {

// Carries the reply through the plugin's C interface as a bare pointer. Registrar::call()
// allocates it and deliverReply() frees it, so a handler must answer exactly once.
struct PendingReply {
    ServiceReply reply;
};

void deliverReply(void *replyData, bool success, const char *resultJson)
{
    auto *pending = static_cast<PendingReply *>(replyData);
    QJsonValue result;
    // Null or empty text leaves a JSON null; text that does not parse gives an undefined value,
    // since at(0) then reads an empty array.
    if (resultJson && *resultJson) {
        // Wrapped in an array so that literals ("text", true, 3) parse as well as objects.
        const QByteArray wrapped = "[" + QByteArray(resultJson) + "]";
        result = QJsonDocument::fromJson(wrapped).array().at(0);
    }
    // Holds the parsed value, not resultJson, so the plugin's text need not outlive this call.
    auto finish = [pending, success, result] {
        pending->reply(success, result);
        delete pending;
    };
    // On the application's thread the reply runs at once, possibly before Registrar::call() has
    // returned.
    if (QThread::currentThread() == qApp->thread())
        finish();
    else
        QMetaObject::invokeMethod(qApp, finish, Qt::QueuedConnection);
}

} // namespace

Registrar::~Registrar()
{
    if (m_release)
        m_release(m_pluginData);
}

void Registrar::setHandler(TavrinMethodHandler handler, void *pluginData, TavrinVoidCallback release)
{
    // The earlier data is released even when the new registration passes the same pointer.
    if (m_release)
        m_release(m_pluginData);
    m_handler = handler;
    m_pluginData = pluginData;
    m_release = release;
}

void Registrar::call(const QString &method, const QJsonObject &arguments, ServiceReply reply)
{
    if (!m_handler) {
        reply(false, QJsonValue(u"no handler for "_s + m_name));
        return;
    }
    const QByteArray methodName = method.toUtf8();
    const QByteArray json = QJsonDocument(arguments).toJson(QJsonDocument::Compact);
    // Both texts are locals: a handler that answers later must copy what it needs before it
    // returns.
    m_handler(m_pluginData, methodName.constData(), json.constData(), deliverReply, new PendingReply{std::move(reply)});
}

Registrar *Engine::registrar(const QString &pluginName)
{
    // The map holds pointers, so a registrar keeps its address as others are added.
    auto &slot = m_registrars[pluginName];
    if (!slot)
        slot = std::make_unique<Registrar>(this, pluginName);
    return slot.get();
}

Registrar *Engine::findRegistrar(const QString &pluginName) const
{
    // Unlike registrar(), a lookup adds no entry for an unknown name.
    const auto it = m_registrars.find(pluginName);
    return it == m_registrars.end() ? nullptr : it->second.get();
}

bool ViewController::hasService(const QString &service) const
{
    const Registrar *registrar = m_engine->findRegistrar(service);
    // A registrar exists from the first registrar() call, before it has a handler.
    return registrar && registrar->hasHandler();
}

void ViewController::callService(const QString &service, const QString &method, const QJsonObject &arguments,
                                 ServiceReply reply)
{
    Registrar *registrar = m_engine->findRegistrar(service);
    if (!registrar) {
        reply(false, QJsonValue(u"no plugin "_s + service));
        return;
    }
    registrar->call(method, arguments, std::move(reply));
}

} // namespace tavrin
