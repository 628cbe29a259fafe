#include "services/window_startup.h"

#include "logging.h"
#include "services/platform_services.h"

using namespace Qt::StringLiterals;

namespace {

const QString windowManager = u"window_manager"_s;
const QString windowEffects = u"window_effects"_s;
const QString macWindowUtils = u"macos_window_utils"_s;
// Acrylic in the window-effects numbering; applied transparent and dark.
constexpr int windowsEffect = 3;

} // namespace

WindowOptions WindowOptions::macOS()
{
    WindowOptions options;
    options.width = 1280;
    options.height = 860;
    options.hiddenTitleBar = true;
    return options;
}

WindowOptions WindowOptions::windows()
{
    WindowOptions options;
    options.width = 1180;
    options.height = 760;
    return options;
}

QJsonObject WindowOptions::toJson() const
{
    return {{u"width"_s, width},
            {u"height"_s, height},
            {u"center"_s, center},
            {u"backgroundColor"_s, static_cast<double>(backgroundColor)},
            {u"skipTaskbar"_s, skipTaskbar},
            {u"titleBarStyle"_s, hiddenTitleBar ? u"hidden"_s : u"normal"_s},
            {u"windowButtonVisibility"_s, true}};
}

QJsonObject MacWindowConfiguration::standard()
{
    return {{u"fullSizeContentView"_s, true}, {u"titlebarTransparent"_s, true},
            {u"titleHidden"_s, true},         {u"toolbarStyle"_s, u"unified"_s},
            {u"windowDelegate"_s, true},      {u"fullScreenPresentation"_s, u"autoHideToolbarMenuBarDock"_s}};
}

WindowStartup::WindowStartup(PlatformChannel &channel, const OsFlags &flags, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_flags(flags)
{}

WindowStartup::Step WindowStartup::awaited(const QString &service, const QString &method, const QJsonObject &arguments)
{
    return [this, service, method, arguments](std::function<void()> next) {
        if (!m_channel.hasService(service)) {
            qCDebug(lcStartup).noquote() << "No" << service << "here; skipping" << method;
            next();
            return;
        }
        m_channel.call(service, method, arguments, [service, method, next](bool success, const QJsonValue &result) {
            // Nothing depends on a window step having worked: say so and go on.
            if (!success)
                qCWarning(lcStartup).noquote() << service + u'.' + method << "failed:" << result.toString();
            next();
        });
    };
}

void WindowStartup::readyThenShowAndFocus(const WindowOptions &options)
{
    if (!m_channel.hasService(windowManager))
        return;
    m_channel.call(windowManager, u"waitUntilReadyToShow"_s, options.toJson(), [this](bool, const QJsonValue &) {
        awaited(windowManager, u"show"_s)([this] { awaited(windowManager, u"focus"_s)([] {}); });
    });
}

void WindowStartup::runSteps(QList<Step> steps, std::function<void()> done)
{
    if (steps.isEmpty()) {
        done();
        return;
    }
    Step first = steps.takeFirst();
    first([this, rest = std::move(steps), done = std::move(done)]() mutable { runSteps(std::move(rest), done); });
}

void WindowStartup::run(std::function<void()> prepared)
{
    QList<Step> steps;
    if (m_flags.mac) {
        steps << awaited(macWindowUtils, u"applyConfiguration"_s, MacWindowConfiguration::standard())
              << awaited(windowManager, u"ensureInitialized"_s) << [this](std::function<void()> next) {
                     readyThenShowAndFocus(WindowOptions::macOS());
                     next();
                 };
    }
    if (m_flags.win) {
        const QJsonObject effect{{u"effect"_s, windowsEffect}, {u"color"_s, 0}, {u"dark"_s, true}};
        steps << awaited(windowEffects, u"initialize"_s) << awaited(windowEffects, u"setEffect"_s, effect)
              << awaited(windowManager, u"ensureInitialized"_s) << [this](std::function<void()> next) {
                     readyThenShowAndFocus(WindowOptions::windows());
                     next();
                 };
    }
    runSteps(std::move(steps), std::move(prepared));
}
