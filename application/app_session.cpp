/*
 * Builds the objects one QML engine's app runs on and ties their lifetime to that engine. The
 * session is a child of the engine and the objects are children of the session; find() and of()
 * use that parentage to get from an engine back to its session.
 */
#include "app_session.h"

#include "assets.h"
#include "responsive.h"
#include "services/font_provider.h"
#include "services/link_launcher.h"
#include "services/shop_clock.h"
#include "services/shop_notices.h"
#include "services/system_brightness.h"
#include "theme/current_theme.h"
#include "theme/look.h"

#include <QQmlEngine>

// The initialisers build on each other: the flags and assets read the stored options, the fonts
// need the assets' root, the theme needs the fonts, and the look needs the flags and the theme.
// Keep that order when adding one.
AppSession::AppSession(SessionOptions options, QQmlEngine *engine)
    : QObject(engine)
    , m_options(std::move(options))
    , m_flags(OsFlags::forPlatform(m_options.platform))
    , m_assets(new Assets(m_options.assetsRoot, this))
    , m_responsive(new Responsive(this))
    , m_fonts(new FontProvider(bundledFontFamilies(), m_assets->root(), this))
    , m_brightness(new SystemBrightness(this))
    , m_theme(new CurrentTheme(*m_responsive, *m_fonts, this))
    , m_links(new LinkLauncher(m_channel, this))
    , m_look(new Look(m_flags, *m_theme, *m_responsive, *m_fonts, this))
    , m_notices(new ShopNotices(this))
{
    setClock(m_options.clock);
    if (m_options.dark)
        m_brightness->setOverride(m_options.dark);
}

AppSession::~AppSession()
{
    // Answers still on their way find no one to tell.
    m_brightness->stop();
}

AppSession &AppSession::of(QQmlEngine *engine)
{
    AppSession *session = find(engine);
    if (!session)
        qFatal("The QML engine %p was given no app session: whoever makes an engine for the app makes its session",
               static_cast<void *>(engine));
    // qFatal() ends the program, so the pointer is not null here; callers that can do without a
    // session use find().
    return *session;
}

AppSession *AppSession::find(QQmlEngine *engine)
{
    return engine ? engine->findChild<AppSession *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void AppSession::setClock(std::shared_ptr<const ShopClock> clock)
{
    // A null clock selects the system's, so m_clock is set after this call.
    m_clock = clock ? std::move(clock) : std::make_shared<SystemShopClock>();
}
