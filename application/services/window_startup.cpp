/*
 * Runs the native window's preparation as a chain of steps, each given a continuation to call when
 * it is done. run picks the steps by platform, awaited wraps a service call as a step, and
 * runSteps works through them until prepared can run. The steps refer to this object and its
 * clients, so it must outlive the chain.
 */
#include "services/window_startup.h"

#include "logging.h"
#include "services/platform_services.h"

#include <plugin_channel.h>

using namespace Qt::StringLiterals;

namespace {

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

// The background colour goes as a double because a JSON number built from an int could not hold
// the whole unsigned range.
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
    , m_windowManager(channel)
    , m_windowEffects(channel)
    , m_macWindowUtils(channel)
    , m_flags(flags)
{}

// Only builds the step; availability is checked when the step runs. The service is held by
// reference and the method by pointer, so both must still exist then, while the arguments are
// copied.
WindowStartup::Step WindowStartup::awaited(const ServiceClient &service, const char *method,
                                           const QJsonObject &arguments)
{
    return [&service, method, arguments](std::function<void()> next) {
        // The description is made up front and copied into the callback, so logging a late failure
        // does not need the service.
        const QString call = service.describe(method);
        if (!service.isAvailable()) {
            qCDebug(lcStartup).noquote() << "No service for" << call << "here; skipping it";
            next();
            return;
        }
        service.call(method, arguments, [call, next](bool success, const QJsonValue &result) {
            // Nothing depends on a window step having worked: say so and go on.
            if (!success)
                qCWarning(lcStartup).noquote() << call << "failed:" << result.toString();
            next();
        });
    };
}

void WindowStartup::readyThenShowAndFocus(const WindowOptions &options)
{
    using namespace plugin_channel;
    if (!m_windowManager.isAvailable())
        return;
    // The result is ignored, so show is attempted even after a failed wait. Focus is nested as the
    // continuation of show, which keeps it from being requested before show has been answered.
    m_windowManager.call(window_manager::waitUntilReadyToShow, options.toJson(), [this](bool, const QJsonValue &) {
        awaited(m_windowManager,
                window_manager::show)([this] { awaited(m_windowManager, window_manager::focus)([] {}); });
    });
}

// Takes one step off and hands it the rest as its continuation. With three steps, done runs on the
// fourth entry, when the list is empty. A step must call next exactly once: if it never does, done
// never runs, and the first call moves the remaining steps away.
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
    using namespace plugin_channel;
    QList<Step> steps;
    if (m_flags.mac) {
        steps << awaited(m_macWindowUtils, macos_window_utils::applyConfiguration, MacWindowConfiguration::standard())
              << awaited(m_windowManager, window_manager::ensureInitialized) << [this](std::function<void()> next) {
                     // Starts the wait for readiness and continues at once, so prepared does not
                     // depend on the window being shown.
                     readyThenShowAndFocus(WindowOptions::macOS());
                     next();
                 };
    }
    if (m_flags.win) {
        const QJsonObject effect{{u"effect"_s, windowsEffect}, {u"color"_s, 0}, {u"dark"_s, true}};
        steps << awaited(m_windowEffects, window_effects::initialize)
              << awaited(m_windowEffects, window_effects::setEffect, effect)
              << awaited(m_windowManager, window_manager::ensureInitialized) << [this](std::function<void()> next) {
                     readyThenShowAndFocus(WindowOptions::windows());
                     next();
                 };
    }
    // With neither flag set the list is empty, and prepared runs before this returns.
    runSteps(std::move(steps), std::move(prepared));
}
