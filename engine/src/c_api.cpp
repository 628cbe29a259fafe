// The C interface of tavrin_engine.h and tavrin_plugin.h over the engine's classes, and the Qt calls for plugins
// of plugin_qt.h.
#include "engine.h"
#include "tavrin/plugin_qt.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QScreen>

#if defined(_WIN32)
#include "windows/container_rules.h"
#include "windows/engine_windows.h"
#include "windows/view_container.h"
#endif

using namespace Qt::StringLiterals;
using tavrin::Engine;
using tavrin::Registrar;
using tavrin::ViewController;

namespace {

// These handles are the addresses of the engine's own objects under another type, so the casts
// here and below allocate nothing and look nothing up. Null stays null, and a stale handle or one
// of another kind is not noticed.
Engine *toEngine(TavrinEngineRef ref)
{
    return reinterpret_cast<Engine *>(ref);
}
ViewController *toView(TavrinViewControllerRef ref)
{
    return reinterpret_cast<ViewController *>(ref);
}
#if !defined(_WIN32)
// On Windows the view's native window is its container's, found without this cast.
ViewController *toView(TavrinViewRef ref)
{
    // A view handle carries the controller's address, as TavrinViewControllerGetView and
    // TavrinRegistrarGetView hand it out, so it casts straight back to the controller.
    return reinterpret_cast<ViewController *>(ref);
}
#endif
Registrar *toRegistrar(TavrinPluginRegistrarRef ref)
{
    return reinterpret_cast<Registrar *>(ref);
}

} // namespace

namespace tavrin {

QQuickWindow *registrarWindow(TavrinPluginRegistrarRef registrar)
{
    if (!registrar)
        return nullptr;
    // An engine may have no view, so plugins must expect null here even with a valid registrar.
    ViewController *view = toRegistrar(registrar)->engine()->view();
    return view ? view->window() : nullptr;
}

std::optional<QSize> fixedWindowSize(TavrinPluginRegistrarRef registrar)
{
    return registrar ? toRegistrar(registrar)->engine()->fixedWindowSize() : std::nullopt;
}

// A null registrar counts as not capturing.
bool isCapture(TavrinPluginRegistrarRef registrar)
{
    return registrar && toRegistrar(registrar)->engine()->capture().enabled;
}

} // namespace tavrin

extern "C" {

TavrinEngineRef TavrinEngineCreate(const TavrinEngineProject *project)
{
    if (!project)
        return nullptr;
    // release() hands ownership to the caller, who ends it with TavrinEngineDestroy or passes it
    // on to TavrinViewControllerCreate.
    return reinterpret_cast<TavrinEngineRef>(Engine::create(*project).release());
}

// Only for an engine the caller still owns: one given to TavrinViewControllerCreate must not come
// here, or it would be deleted twice. Null does nothing.
void TavrinEngineDestroy(TavrinEngineRef engine)
{
    delete toEngine(engine);
}

TavrinPluginRegistrarRef TavrinEngineGetRegistrarForPlugin(TavrinEngineRef engine, const char *pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    // The name is copied into a QString, so the caller's buffer need not outlive the call.
    return reinterpret_cast<TavrinPluginRegistrarRef>(toEngine(engine)->registrar(QString::fromUtf8(pluginName)));
}

void TavrinEngineSetNextFrameCallback(TavrinEngineRef engine, TavrinVoidCallback callback, void *userData)
{
    if (engine)
        toEngine(engine)->setNextFrameCallback(callback, userData);
}

// The engine is ignored: the answer is the primary screen's ratio, which can differ from that of
// the screen the view is on, and 1.0 when there is no screen.
double TavrinEngineGetDevicePixelRatio(TavrinEngineRef)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void TavrinEngineReloadSystemFonts(TavrinEngineRef)
{
    // Qt's font database follows fontconfig on Linux; nothing to reload by hand.
}

const char *TavrinEngineGetPlatformName(TavrinEngineRef engine)
{
    return engine ? toEngine(engine)->platformName().constData() : "";
}

const char *TavrinQtVersion(void)
{
    return qVersion();
}

// Compares the name, ignoring case, with the keys each plugin file declares. True means that a
// plugin claims the name, not that it would load.
bool TavrinPlatformIsInstalled(const char *platform)
{
    if (!platform)
        return false;
    const QString key = QString::fromUtf8(platform);
    // Where Qt looks for platform plugins: the folder named for them, the plugin folders named, its own.
    QStringList folders;
    // This variable names the platform folder itself and is used as it stands, while the entries
    // of QT_PLUGIN_PATH are parent folders: on Linux "/a:/b" gives "/a/platforms" and
    // "/b/platforms".
    if (const QString given = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !given.isEmpty())
        folders << given;
    for (const QString &path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + u"/platforms"_s;
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s;
    for (const QString &folder : std::as_const(folders)) {
        // A folder that does not exist lists no files, so it needs no check of its own.
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            // The keys a plugin answers to are in its description, which Qt reads without loading the library.
            const QJsonArray keys =
                QPluginLoader(dir.filePath(file)).metaData().value(u"MetaData"_s).toObject().value(u"Keys"_s).toArray();
            // A file that is no Qt plugin has empty metadata, which ends as an empty array, so it
            // is passed over without an error.
            for (const QJsonValue &entry : keys) {
                if (entry.toString().compare(key, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

TavrinViewControllerRef TavrinViewControllerCreate(int width, int height, TavrinEngineRef engine)
{
    // Ownership is taken before the controller is made, so the engine is not the caller's to
    // destroy afterwards, even when null comes back.
    std::unique_ptr<Engine> owned(toEngine(engine));
    return reinterpret_cast<TavrinViewControllerRef>(ViewController::create(width, height, std::move(owned)).release());
}

// The handle from TavrinViewControllerGetView is this same address, so it ends here too.
void TavrinViewControllerDestroy(TavrinViewControllerRef controller)
{
    delete toView(controller);
}

TavrinEngineRef TavrinViewControllerGetEngine(TavrinViewControllerRef controller)
{
    return controller ? reinterpret_cast<TavrinEngineRef>(toView(controller)->engine()) : nullptr;
}

TavrinViewRef TavrinViewControllerGetView(TavrinViewControllerRef controller)
{
    return reinterpret_cast<TavrinViewRef>(controller);
}

void TavrinViewControllerForceRedraw(TavrinViewControllerRef controller)
{
    // update() only schedules a frame; nothing has been drawn yet when this returns.
    if (controller)
        toView(controller)->window()->update();
}

TavrinNativeWindow TavrinViewGetNativeWindow(TavrinViewRef view)
{
    if (!view)
        return {};
#if defined(_WIN32)
    // The host embeds a plain child window: the container that holds the Qt window.
    const tavrin::windows::ViewContainer *container =
        tavrin::windows::ViewContainerOf(reinterpret_cast<TavrinViewControllerRef>(view));
    return container ? container->NativeWindow() : nullptr;
#else
    // winId() creates the native window if there is none yet, so asking can have that effect.
    return static_cast<TavrinNativeWindow>(toView(view)->window()->winId());
#endif
}

int TavrinViewControllerRun(TavrinViewControllerRef controller)
{
    return controller ? toView(controller)->run() : 1;
}

void TavrinRegistrarSetMethodHandler(TavrinPluginRegistrarRef registrar, TavrinMethodHandler handler, void *pluginData,
                                     TavrinVoidCallback release)
{
    // With a null registrar nothing is stored and `release` is not called, so `pluginData` stays
    // the caller's to free.
    if (registrar)
        toRegistrar(registrar)->setHandler(handler, pluginData, release);
}

TavrinViewRef TavrinRegistrarGetView(TavrinPluginRegistrarRef registrar)
{
    return registrar ? reinterpret_cast<TavrinViewRef>(toRegistrar(registrar)->engine()->view()) : nullptr;
}

TavrinNativeWindow TavrinRegistrarGetTopLevelWindow(TavrinPluginRegistrarRef registrar)
{
#if defined(_WIN32)
    // The host's window, which holds the view's container once the host has adopted it.
    return tavrin::windows::TopLevelWindowOf(TavrinViewGetNativeWindow(TavrinRegistrarGetView(registrar)));
#else
    // A null registrar or a missing view passes through both calls as null and comes out as an
    // empty window handle.
    return TavrinViewGetNativeWindow(TavrinRegistrarGetView(registrar));
#endif
}

} // extern "C"
