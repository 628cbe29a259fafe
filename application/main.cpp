// The application library's entry: the engine loads app.so and runs `main` once its view exists.
#include "app/shared/image_providers.h"
#include "app/shared/screens.h"
#include "app_info.h"
#include "app_session.h"
#include "assets.h"
#include "locale/app_translator.h"
#include "locale/text_language.h"
#include "logging.h"
#include "services/desktop_identity.h"
#include "services/notice_fetcher.h"
#include "services/platform_services.h"
#include "services/shop_clock.h"
#include "services/shop_notices.h"
#include "services/system_brightness.h"
#include "services/window_startup.h"
#include "start_sequence.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <build_settings.h>
#include <plugin_channel.h>
#include <tavrin/app_context.h>
#include <tavrin/printable.h>

using namespace Qt::StringLiterals;

namespace {

// The plugins whose application side this library registers: those the platform it is built for has. Window
// effects exist only on Windows; elsewhere the Windows look's start-up goes on without them.
constexpr const char *appPlugins[] = {plugin_channel::url_launcher::name, plugin_channel::window_manager::name,
                                      plugin_channel::screen_info::name, plugin_channel::system_theme::name,
#if defined(Q_OS_WIN)
                                      plugin_channel::window_effects::name
#endif
};

void registerAppPlugins(const PlatformChannel &channel)
{
    // Each is tried on its own: one missing plugin is reported and costs the app only that plugin.
    for (const char *plugin : appPlugins) {
        if (!channel.hasService(QString::fromLatin1(plugin)))
            qCWarning(lcStartup).noquote() << "Plugin registration failed:" << plugin << "(no platform implementation)";
    }
}

/// The running app as the entry wires it: the session, the channel to the engine's plugins, the translator, the
/// start-up of the window and where the shop's notices come from, kept for the life of the view. It is the engine's
/// child made after the session, so the session, which stops using the channel when it ends, goes first.
class RunningApp : public QObject {
public:
    RunningApp(tavrin::AppContext *context, AppSession &session)
        : QObject(context->qmlEngine())
        , m_context(context)
        , m_session(session)
        , m_channel(context)
        , m_translator(new AppTranslator(this))
        , m_languageWatcher(new LanguageChangeWatcher(
              m_translator, context->qmlEngine(), [this] { return deviceLocale(); }, this))
        , m_startup(m_channel, session.flags(), this)
    {
        m_session.setChannel(&m_channel);
    }

    void start()
    {
        registerAppPlugins(m_channel);
        m_startup.run([this] { startRoot(); });
    }

private:
    // The shop's special days and notices: a preview's file (--notices), or the shop's document from its website,
    // its kept copy shown first. Captures show what their options say, with nothing from the network or the user's
    // cache.
    void startNotices()
    {
        ShopNotices &notices = m_session.notices();
        if (const QString file = m_context->switchValue(u"notices"_s); !file.isEmpty()) {
            const QDate today = m_session.clock()->now().toTimeZone(ShopClock::timeZone()).date();
            const NoticeReading reading = readNoticeFile(file, today);
            if (reading.isGood())
                notices.setDocument(reading.document);
            for (const NoticeProblem &problem : reading.problems) {
                qCWarning(lcNotices).noquote() << "The notices of" << tavrin::printable(file) << "are not shown -"
                                               << tavrin::printable(problem.toString());
            }
            return;
        }
        const QUrl url(QString::fromUtf8(BuildSettings::noticesUrl));
        if (url.isEmpty() || !m_context->switchValue(u"capture-at"_s).isEmpty())
            return;
        auto *fetcher = new NoticeFetcher({url, NoticeFetcher::defaultKeptCopy()}, m_session.clock(), this);
        if (std::optional<NoticeDocument> kept = fetcher->readKeptCopy())
            notices.setDocument(*std::move(kept));
        connect(fetcher, &NoticeFetcher::documentArrived, &notices, &ShopNotices::setDocument);
        connect(qApp, &QGuiApplication::applicationStateChanged, fetcher, [fetcher](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                fetcher->fetchIfStale();
        });
        // A fetch still running when the window closes (and the app quits) ends there.
        connect(qApp, &QCoreApplication::aboutToQuit, fetcher, &NoticeFetcher::cancel);
        fetcher->fetch();
    }

    // The device's language; a preview's --locale stands in for it. A device that names no language (the C or
    // POSIX locale, an empty LANG) gets the fallback language rather than bare translation keys.
    [[nodiscard]] std::optional<LocaleId> deviceLocale() const
    {
        const QString chosen = m_session.options().locale;
        const auto locale = LocaleId::parse(chosen.isEmpty() ? QLocale::system().name() : chosen);
        return locale ? locale : m_translator->lookup().fallback();
    }

    void startRoot()
    {
        m_translator->setCurrentLocale(deviceLocale());
        QCoreApplication::installTranslator(m_translator);
        qApp->installEventFilter(m_languageWatcher);

        // The splash first, alone; the application root is made around it once its first frame is out.
        auto *content = new QQuickItem;
        content->setObjectName(u"appContent"_s);
        m_context->setRootItem(content);
        // The content's child: it goes with the view's root, before the QML engine, whose loader would otherwise still
        // report the root's file to it while the engine goes.
        m_start = new StartSequence(*m_context->qmlEngine(), *content, content);
        if (!m_start->showSplash()) {
            QCoreApplication::exit(1);
            return;
        }
        // After the splash has loaded Qt Quick, whose own accessibility factory Qt would otherwise ask first.
        TextLanguage::install();
        // The desktop's light/dark setting and the shop's notices are asked for once the root is wanted: the splash
        // shows in the toolkit's light theme whatever the system's setting, and shows no notice; GNOME's key, where
        // no portal answers, takes a few ms, and the notices a file read and the network's start.
        connect(
            m_start, &StartSequence::rootWanted, this,
            [this] {
                m_session.brightness().start(m_channel);
                startNotices();
            },
            Qt::SingleShotConnection);
        connect(m_context->window(), &QQuickWindow::frameSwapped, m_start, &StartSequence::makeRoot,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    tavrin::AppContext *m_context;
    AppSession &m_session;
    EngineChannel m_channel;
    AppTranslator *m_translator;
    LanguageChangeWatcher *m_languageWatcher;
    WindowStartup m_startup;
    QPointer<StartSequence> m_start;
};

/// The start options of the command line's switches; a device's own settings where a switch is absent.
[[nodiscard]] SessionOptions startOptions(const tavrin::AppContext &context)
{
    SessionOptions options;
    if (const QString look = context.switchValue(u"look"_s); !look.isEmpty()) {
        if (const auto platform = OS::platformFromLook(look))
            options.platform = *platform;
    }
    if (const QString theme = context.switchValue(u"theme"_s); !theme.isEmpty())
        options.dark = theme == u"dark"_s;
    if (const QString screen = context.switchValue(u"screen"_s); !screen.isEmpty()) {
        bool isNumber = false;
        const int index = screen.toInt(&isNumber);
        options.initialScreen = isNumber && Screens::contains(index) ? index : -1;
    }
    options.locale = context.switchValue(u"locale"_s);
    // A preview's --now stands in for the shop's local time, which then runs on from there on the engine's clock:
    // in a capture the virtual one, so that the status shows what it would show that long after the time given.
    if (const auto shopTime = ShopClock::parseShopTime(context.switchValue(u"now"_s))) {
        options.clock = std::make_shared<StartedShopClock>(*shopTime, [clock = &context] { return clock->clockMs(); });
    }
    options.assetsRoot = context.assetsPath();
    return options;
}

} // namespace

Q_DECL_EXPORT int main()
{
    tavrin::AppContext *context = tavrin::AppContext::current();
    if (!context)
        return 1;

    QQmlEngine *engine = context->qmlEngine();
    auto *session = new AppSession(startOptions(*context), engine);
    // Drawn while the root is made, and given to the window before the engine first shows it.
    DesktopIdentity::WindowIconDrawing icon(session->assets());
    SystemBrightness *const brightness = &session->brightness();
    // The setting shows from the first frame, so a capture waits for the desktop's answer.
    context->addCaptureCondition([brightness] { return brightness->hasOverride() || brightness->isResolved(); });
    engine->addImportPath(u"qrc:/qt/qml"_s);
    installImageProviders(*engine, session->assets().root());
    context->window()->setTitle(AppInfo::productName());

    auto *app = new RunningApp(context, *session);
    app->start();
    // The names are applied when the library loads; the icon needed the asset folder.
    icon.apply();
    return 0;
}
