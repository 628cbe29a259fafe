#pragma once

#include "constants/os_type.h"
#include "services/platform_services.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Assets;
class CurrentTheme;
class FontProvider;
class LinkLauncher;
class Look;
class QQmlEngine;
class Responsive;
class ShopClock;
class ShopNotices;
class SystemBrightness;

/// What the app was asked for at start. On a device these are its own settings; a preview's switches (`--look`,
/// `--screen`, `--theme`, `--locale`, `--now`) stand in for them.
struct SessionOptions {
    /// The platform the app draws itself as; fixed for the life of the session.
    Platform platform = OS::buildPlatform();
    /// The screen to open (an index of the screen table), or -1 for the shell's own first screen.
    int initialScreen = -1;
    /// Dark (true) or light (false) whatever the system says; nullopt follows the system.
    std::optional<bool> dark;
    /// The language to show instead of the device's ("nl_NL"); empty for the device's.
    QString locale;
    /// The folder that holds "assets/...".
    QString assetsRoot;
    /// The shop's clock; the system's when null.
    std::shared_ptr<const ShopClock> clock;
};

/// One running app: its start options and the services the app's QML singletons hand out (the brightness
/// source, the current theme and its look, the font provider, the responsive metrics, the link facility, the asset
/// folder, the shop's special days and notices and the channel to the platform plugins).
///
/// A session belongs to one QML engine (it is the engine's child): the singletons of that engine take their
/// instances from it in `create()`, so two engines in one process can run two sessions, each with its own look.
class AppSession : public QObject {
    Q_OBJECT

public:
    /// Made as a child of `engine`, whose singletons then hand out this session's instances; a session without an
    /// engine serves C++ alone.
    AppSession(SessionOptions options, QQmlEngine *engine);
    ~AppSession() override;

    /// The session of `engine`. An engine without one is a wiring mistake: the program stops with a message that
    /// names the engine, rather than drawing a look nobody asked for.
    [[nodiscard]] static AppSession &of(QQmlEngine *engine);
    /// The session of `engine`; null when it has none.
    [[nodiscard]] static AppSession *find(QQmlEngine *engine);

    [[nodiscard]] const SessionOptions &options() const { return m_options; }
    [[nodiscard]] const OsFlags &flags() const { return m_flags; }

    /// The channel to the platform plugins, as the session's services hold it: it passes every call on to the
    /// channel set last, and knows no service until one is set.
    [[nodiscard]] PlatformChannel &channel() const { return m_channel; }
    /// Sets the channel the calls go to (not owned, it must outlive its use here; null goes back to none).
    void setChannel(PlatformChannel *channel) { m_channel.setTarget(channel); }

    [[nodiscard]] Assets &assets() const { return *m_assets; }
    [[nodiscard]] Responsive &responsive() const { return *m_responsive; }
    [[nodiscard]] FontProvider &fonts() const { return *m_fonts; }
    [[nodiscard]] SystemBrightness &brightness() const { return *m_brightness; }
    [[nodiscard]] CurrentTheme &theme() const { return *m_theme; }
    [[nodiscard]] LinkLauncher &links() const { return *m_links; }
    [[nodiscard]] Look &look() const { return *m_look; }
    /// The shop's special days and notices the app shows; empty until the entry gives it a document.
    [[nodiscard]] ShopNotices &notices() const { return *m_notices; }
    [[nodiscard]] const std::shared_ptr<const ShopClock> &clock() const { return m_clock; }
    /// Sets the shop's clock of what is made from now on (QML makes the opening status when it first shows it);
    /// null goes back to the system's.
    void setClock(std::shared_ptr<const ShopClock> clock);

private:
    SessionOptions m_options;
    OsFlags m_flags;
    mutable ForwardingChannel m_channel;
    std::shared_ptr<const ShopClock> m_clock;
    Assets *m_assets;
    Responsive *m_responsive;
    FontProvider *m_fonts;
    SystemBrightness *m_brightness;
    CurrentTheme *m_theme;
    LinkLauncher *m_links;
    Look *m_look;
    ShopNotices *m_notices;
};
