#include "app_session.h"

#include "app/screens/app_screen4/components/opening_status.h"
#include "assets.h"
#include "responsive.h"
#include "services/font_provider.h"
#include "services/link_launcher.h"
#include "services/system_brightness.h"
#include "theme/current_theme.h"

#include <QQmlEngine>

AppSession::AppSession(SessionOptions options, QQmlEngine *engine)
    : QObject(engine)
    , m_options(std::move(options))
    , m_flags(OsFlags::forPlatform(m_options.platform))
    , m_assets(new Assets(m_options.assetsRoot, this))
    , m_responsive(new Responsive(this))
    , m_fonts(new FontProvider(bundledFontFamilies(), m_assets->root(), this))
    , m_brightness(new SystemBrightness(this))
    , m_theme(new CurrentTheme(*m_responsive, *m_fonts, this))
    , m_links(new LinkLauncher(*this, this))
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
    if (auto *session = engine->findChild<AppSession *>(QString(), Qt::FindDirectChildrenOnly))
        return *session;
    return *new AppSession(SessionOptions{}, engine);
}

AppSession *AppSession::of(const QObject *object)
{
    QQmlEngine *engine = qmlEngine(object);
    return engine ? &of(engine) : nullptr;
}

void AppSession::setClock(std::shared_ptr<const ShopClock> clock)
{
    m_clock = clock ? std::move(clock) : std::make_shared<SystemShopClock>();
}

void AppSession::setChannel(PlatformChannel *channel)
{
    m_channel = channel ? channel : &m_noServices;
}
