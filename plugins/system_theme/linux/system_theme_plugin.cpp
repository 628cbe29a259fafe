// The system theme on Linux: the desktop's light/dark setting from the XDG desktop portal (GNOME's own setting
// where the portal has no preference), read without ever blocking the UI thread on the session bus, and followed.
#include "bus_probe.h"
#include "platform_plugins.h"
#include "plugin_channel.h"
#include "portal_color_scheme.h"
#include "qt_plugin_support.h"

#include <QJsonValue>
#include <optional>
#include <tavrin/plugin_qt.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace plugin_support;

namespace {

/// A reply that waits for the colour scheme: for its first answer, or for it to differ from `known`.
struct HeldReply {
    TavrinReplyCallback reply;
    void *replyData;
    std::optional<bool> known;
};

class SystemTheme {
public:
    /// `forCapture`: the engine captures its view and waits for the answer within its own bound, so the bus and the
    /// portal are given that long instead of the short deadline a person's start has before the desktop's own
    /// setting stands in.
    explicit SystemTheme(bool forCapture)
        : m_scheme(readGnomeColorScheme)
        , m_gnomeWatch([this] { m_scheme.fallbackChanged(); })
    {
        QObject::connect(&m_scheme, &PortalColorScheme::resolvedChanged, [this] { answerHeld(); });
        QObject::connect(&m_scheme, &PortalColorScheme::darkChanged, [this] { answerHeld(); });
        m_scheme.startOnBus(sessionBusAddress(),
                            forCapture ? std::nullopt : std::optional(PortalColorScheme::answerDeadline));
    }

    ~SystemTheme()
    {
        // Every call gets its one reply, also those still waiting for a change when the engine closes.
        for (const HeldReply &held : std::exchange(m_held, {}))
            replyError(held.reply, held.replyData, u"the system theme service has closed"_s);
    }

    SystemTheme(const SystemTheme &) = delete;
    SystemTheme &operator=(const SystemTheme &) = delete;

    void handle(const QString &method, const QJsonObject &arguments, TavrinReplyCallback reply, void *replyData)
    {
        if (method == QLatin1String(plugin_channel::system_theme::colorScheme)) {
            hold({reply, replyData, std::nullopt});
        } else if (method == QLatin1String(plugin_channel::system_theme::colorSchemeChange)) {
            const QJsonValue known = arguments.value(u"dark"_s);
            if (!known.isBool()) {
                replyError(reply, replyData, u"colorSchemeChange needs \"dark\": the scheme the caller knows"_s);
                return;
            }
            hold({reply, replyData, known.toBool()});
        } else {
            replyError(reply, replyData, u"unknown method "_s + method);
        }
    }

private:
    [[nodiscard]] bool answers(const HeldReply &held) const
    {
        return m_scheme.isResolved() && (!held.known || *held.known != m_scheme.isDark());
    }

    void hold(const HeldReply &held)
    {
        if (answers(held))
            replyOk(held.reply, held.replyData, {{u"dark"_s, m_scheme.isDark()}});
        else
            m_held.push_back(held);
    }

    void answerHeld()
    {
        std::vector<HeldReply> waiting;
        for (const HeldReply &held : std::exchange(m_held, {})) {
            if (answers(held))
                replyOk(held.reply, held.replyData, {{u"dark"_s, m_scheme.isDark()}});
            else
                waiting.push_back(held);
        }
        // A reply may have asked again meanwhile.
        m_held.insert(m_held.begin(), waiting.begin(), waiting.end());
    }

    PortalColorScheme m_scheme;
    // Where the portal is absent or has no preference, GNOME's own setting decides, and is followed too.
    GnomeColorSchemeWatch m_gnomeWatch;
    std::vector<HeldReply> m_held;
};

void handle(void *pluginData, const char *method, const char *json, TavrinReplyCallback reply, void *replyData)
{
    static_cast<SystemTheme *>(pluginData)->handle(QString::fromUtf8(method), arguments(json), reply, replyData);
}

void release(void *pluginData)
{
    delete static_cast<SystemTheme *>(pluginData);
}

} // namespace

void SystemThemePluginRegister(TavrinPluginRegistrarRef registrar)
{
    TavrinRegistrarSetMethodHandler(registrar, handle, new SystemTheme(tavrin::isCapture(registrar)), release);
}
