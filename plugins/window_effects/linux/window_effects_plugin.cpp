// Window effects on Linux: the compositor decides how windows look, so the effects are accepted and kept only.
#include "platform_plugins.h"
#include "plugin_channel.h"
#include "qt_plugin_support.h"

using namespace Qt::StringLiterals;
using namespace plugin_support;

namespace {

void handle(void *, const char *method, const char *, TavrinReplyCallback reply, void *replyData)
{
    const QString name = QString::fromUtf8(method);
    if (name == QLatin1String(plugin_channel::window_effects::initialize) ||
        name == QLatin1String(plugin_channel::window_effects::setEffect))
        replyOk(reply, replyData);
    else
        replyError(reply, replyData, u"unknown method "_s + name);
}

} // namespace

void WindowEffectsPluginRegister(TavrinPluginRegistrarRef registrar)
{
    TavrinRegistrarSetMethodHandler(registrar, handle, nullptr, nullptr);
}
