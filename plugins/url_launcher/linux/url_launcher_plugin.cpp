// URL launcher on Linux: asks GIO for the default handler of the address's scheme and starts it directly,
// without a shell. No handler is a failure, reported as such.
#include "platform_plugins.h"
#include "plugin_channel.h"
#include "qt_plugin_support.h"

#include <QUrl>
#include <gio/gio.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plugin_support;

namespace {

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFreeDeleter {
    void operator()(gpointer memory) const { g_free(memory); }
};
struct GErrorDeleter {
    void operator()(GError *error) const { g_error_free(error); }
};

// Returns an empty string on success, the reason otherwise.
QString launch(const QByteArray &address)
{
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return u"not a valid address"_s;
    const std::unique_ptr<char, GFreeDeleter> scheme(g_uri_parse_scheme(address.constData()));
    if (!scheme)
        return u"not a valid address"_s;
    const std::unique_ptr<GAppInfo, GObjectDeleter> handler(g_app_info_get_default_for_uri_scheme(scheme.get()));
    if (!handler)
        return u"no handler for "_s + QString::fromUtf8(scheme.get());
    GList uris{};
    uris.data = const_cast<char *>(address.constData());
    GError *rawError = nullptr;
    const bool started = g_app_info_launch_uris(handler.get(), &uris, nullptr, &rawError);
    const std::unique_ptr<GError, GErrorDeleter> error(rawError);
    if (!started)
        return error ? QString::fromUtf8(error->message) : u"launch failed"_s;
    return {};
}

void handle(void *, const char *method, const char *json, TavrinReplyCallback reply, void *replyData)
{
    const QString name = QString::fromUtf8(method);
    if (name != QLatin1String(plugin_channel::url_launcher::launch)) {
        replyError(reply, replyData, u"unknown method "_s + name);
        return;
    }
    // Linux has no notion of "new window" for a handler; "newWindow" is accepted and has no effect.
    const QByteArray address = arguments(json).value(u"url"_s).toString().toUtf8();
    const QString failure = launch(address);
    if (failure.isEmpty())
        replyOk(reply, replyData);
    else
        replyError(reply, replyData, failure);
}

} // namespace

void UrlLauncherPluginRegister(TavrinPluginRegistrarRef registrar)
{
    TavrinRegistrarSetMethodHandler(registrar, handle, nullptr, nullptr);
}
