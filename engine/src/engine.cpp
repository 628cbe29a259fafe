// The engine core: the engine made from a host's project, and the view controller with its window and QML engine.
#include "engine.h"

#if defined(TAVRIN_BENCH_HOOKS)
#include "bench_hooks.h"
#endif
#include "stop_signal_watch.h"
#include "tavrin/desktop_window.h"
#include "tavrin/printable.h"
#include "tavrin/stop_signals.h"
#include "tavrin/virtual_clock.h"
#include "tavrin/window_setup.h"
#if defined(_WIN32)
#include "windows/view_container.h"
#endif

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcEngine, "tavrin.engine", QtInfoMsg)

namespace tavrin {

namespace {

QString fromPath(const TavrinPathChar *path)
{
    if (!path)
        return {};
#if defined(_WIN32)
    return QString::fromWCharArray(path);
#else
    return QString::fromUtf8(path);
#endif
}

QString resolveAgainstProgram(const QString &path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QDir::fromNativeSeparators(path));
}

// The arguments of the application object that the engine makes, which Qt reads for the object's whole life.
struct ProgramArguments {
    int argc = 1;
    char programName[8] = "zelvano";
    char *argv[2] = {programName, nullptr};
};

/// The Qt application object that the engine makes when the host is not a Qt program itself; it holds its arguments.
class EngineApplication : private ProgramArguments, public QGuiApplication {
public:
    // ProgramArguments is the first base, so its members exist before QGuiApplication takes them.
    EngineApplication()
        : QGuiApplication(argc, argv)
    {}
};

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // A list of platforms tries each in turn. Those before the one that opens say why they could not, over
    // several lines; the host says in one what it ended up with, so they are kept quiet.
    const bool fallback = qEnvironmentVariable("QT_QPA_PLATFORM").contains(u';');
    if (fallback)
        QLoggingCategory::setFilterRules(u"qt.qpa.*.warning=false\nqt.qpa.*.info=false"_s);
    new EngineApplication;
    if (fallback)
        QLoggingCategory::setFilterRules(QString());
}

// The "size" switch, WIDTHxHEIGHT.
std::optional<QSize> sizeFrom(const QString &value)
{
    const QStringList size = value.split(u'x');
    if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0)
        return std::nullopt;
    return QSize(size[0].toInt(), size[1].toInt());
}

// Without its asset folder the application would fail on every image and font one by one: one clear error instead.
bool hasAssetFolder(const QString &path)
{
    const QFileInfo folder(path);
    const char *problem = nullptr;
    if (!folder.exists())
        problem = "is missing";
    else if (!folder.isDir())
        problem = "is not a folder";
    else if (!folder.isReadable() || !folder.isExecutable())
        problem = "cannot be read";
    if (problem) {
        qCCritical(lcEngine).noquote() << "The asset folder" << printable(QDir::toNativeSeparators(path)) << problem;
        return false;
    }
    // A pipe or a device in place of a file would stall whoever reads it (a font loader, an image thread) for good.
    QDirIterator entries(path, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.exists() && !entry.isFile() && !entry.isDir()) {
            qCCritical(lcEngine).noquote()
                << "The asset" << printable(QDir::toNativeSeparators(entry.filePath())) << "is not a regular file";
            return false;
        }
    }
    return true;
}

// glibc gives each thread that finds the heap busy an arena of its own, up to eight per core: the image, QML loader,
// font and desktop-service threads took 20 on a 15-core machine, each keeping its free blocks and pages, 4 MB of the
// app at rest on Home. Two arenas serve the app's few busy threads as well. MALLOC_ARENA_MAX, when set, still decides.
void limitMallocArenas()
{
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace

std::unique_ptr<Engine> Engine::create(const TavrinEngineProject &project)
{
    if (project.structSize < sizeof(TavrinEngineProject) || !project.assetsPath || !project.appLibraryPath)
        return nullptr;

    std::unique_ptr<Engine> engine(new Engine);
    for (int i = 0; i < project.switchCount && project.switches; ++i) {
        const QString entry = QString::fromUtf8(project.switches[i]);
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0)
            engine->m_switches.insert(entry.left(equals), entry.mid(equals + 1));
    }
    engine->m_capture = CaptureOptions::fromSwitches(engine->m_switches);
    // Before Qt starts its threads, which would otherwise take the signals and die of them, and take arenas.
    if (engine->m_capture.enabled)
        holdStopSignals();
    limitMallocArenas();
    ensureApplication();
    // Qt 6.4's Wayland platform paints its window decorations (the title bar it draws itself where the compositor
    // draws none) on Qt Quick's render thread and lets their fonts go on the GUI thread, which frees the render
    // thread's FreeType faces: the program crashed as it ended, after the window had been full screen. Rendered on
    // the GUI thread, the decorations' fonts stay on one thread.
    if (QGuiApplication::platformName().startsWith(u"wayland"_s) && !qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");

    engine->m_assetsPath = resolveAgainstProgram(fromPath(project.assetsPath));
    engine->m_appLibraryPath = resolveAgainstProgram(fromPath(project.appLibraryPath));
    engine->m_entryPoint =
        project.entryPoint && *project.entryPoint ? QString::fromUtf8(project.entryPoint) : u"main"_s;
    for (int i = 0; i < project.argumentCount && project.arguments; ++i)
        engine->m_arguments.append(QString::fromUtf8(project.arguments[i]));
    engine->m_fixedWindowSize = sizeFrom(engine->m_switches.value(u"size"_s));
    engine->m_platformName = QGuiApplication::platformName().toUtf8();
    return engine;
}

Engine::~Engine() = default;

void Engine::setNextFrameCallback(TavrinVoidCallback callback, void *userData)
{
    m_nextFrame = callback;
    m_nextFrameData = userData;
}

void Engine::frameDrawn()
{
    if (const TavrinVoidCallback callback = std::exchange(m_nextFrame, nullptr))
        callback(std::exchange(m_nextFrameData, nullptr));
}

ViewController::ViewController(std::unique_ptr<Engine> engine)
    : m_engine(std::move(engine))
{
    m_engine->setView(this);
}

std::unique_ptr<ViewController> ViewController::create(int width, int height, std::unique_ptr<Engine> engine)
{
    if (!engine || width <= 0 || height <= 0)
        return nullptr;
    std::unique_ptr<ViewController> view(new ViewController(std::move(engine)));
    Engine *eng = view->m_engine.get();

    view->m_started.start();
    if (eng->capture().enabled) {
        // A capture runs on a clock of its own, so that what it shows at a given time is always the same.
        view->m_clock = std::make_unique<VirtualClock>();
        // Stopped before it has written, it writes nothing; the capture's own waits end at the next turn.
        view->m_stopSignals =
            std::make_unique<StopSignalWatch>([](int signal) { QCoreApplication::exit(stopExitCode(signal)); });
    }

    view->m_qmlEngine = std::make_unique<QQmlEngine>();
    QObject::connect(view->m_qmlEngine.get(), &QQmlEngine::warnings, view.get(),
                     [raw = view.get()](const QList<QQmlError> &warnings) { raw->m_qmlWarnings += warnings.size(); });
    view->m_window = std::make_unique<QQuickWindow>();
    setUpWindow(*view->m_window);
    // What the app makes asynchronously (a Loader's `asynchronous`, an incubator) is made in the time the window
    // leaves between its frames, not all at once.
    view->m_qmlEngine->setIncubationController(view->m_window->incubationController());
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    view->m_window->resize(qRound(width / ratio), qRound(height / ratio));

    // A size asked for on the command line wins over every start-up sizing, the window manager's included.
    if (const std::optional<QSize> fixed = eng->fixedWindowSize())
        view->m_window->resize(*fixed);
    QObject::connect(
        view->m_window.get(), &QQuickWindow::frameSwapped, view.get(), [eng] { eng->frameDrawn(); },
        Qt::DirectConnection);
    // Closing hides the window: what a capture would grab is gone.
    QObject::connect(view->m_window.get(), &QWindow::visibleChanged, view.get(), [raw = view.get()](bool visible) {
        if (!visible)
            raw->m_windowClosed = true;
    });

#if defined(TAVRIN_BENCH_HOOKS)
    watchFrameForBenchmark(*view->m_window);
#endif
#if !defined(_WIN32)
    // The top-level window's own keys; on Windows the view sits inside the host's window, which has its own.
    new WindowKeys(*view->m_window);
#endif

    if (!view->loadApplication() || !hasAssetFolder(eng->assetsPath()))
        return nullptr;
    view->m_anchor = new ViewAnchor(view.get());
    // The entry runs on the next turn of the loop, after the host has registered the plugins, unless the host runs
    // the loop first (run()).
    QTimer::singleShot(0, view.get(), [raw = view.get()] {
        if (!raw->m_entryHasRun)
            raw->runEntry();
    });
    return view;
}

ViewController::~ViewController()
{
    delete m_anchor;
    delete m_root;
    m_window.reset();
    m_qmlEngine.reset();
    m_engine->setView(nullptr);
    // The library stays loaded: Qt may still hold metatypes and resources registered from it.
}

ViewAnchor::ViewAnchor(ViewController *view)
    : QObject(QCoreApplication::instance())
    , m_view(view)
{}

void ViewController::setRootItem(QQuickItem *root)
{
    if (m_root && m_root != root)
        delete m_root;
    m_root = root;
    if (!root)
        return;
    QQuickItem *content = m_window->contentItem();
    root->setParentItem(content);
    auto fit = [root, content] { root->setSize(content->size()); };
    fit();
    connect(content, &QQuickItem::widthChanged, root, fit);
    connect(content, &QQuickItem::heightChanged, root, fit);
}

int ViewController::run()
{
    // A capture's screen is no person's: it keeps the size it was given.
    if (!m_engine->capture().enabled)
        placeWindow();
    // The entry before the window shows: the app gives the window its icon and names, which the desktop reads
    // when the window is first mapped (a dock reads the icon once). Its root is laid out in the window's size from
    // the start, as it is once the window shows (Qt sizes the content item only then).
    if (!m_entryHasRun) {
        m_window->contentItem()->setSize(m_window->size());
        runEntry();
    }
    m_window->show();
    if (m_engine->capture().enabled) {
        // A capture ends by itself, with its own exit code, also when its window was closed first.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QTimer::singleShot(0, this, &ViewController::runCapture);
    }
    return QCoreApplication::exec();
}

qint64 ViewController::clockMs() const
{
    return m_clock ? m_clock->elapsed() : m_started.elapsed();
}

int ViewController::stopSignal() const
{
    return m_stopSignals ? m_stopSignals->received() : 0;
}

void ViewController::placeWindow()
{
    const QScreen *screen = m_window->screen();
    if (!screen || screen->availableGeometry().isEmpty())
        return;
    m_window->setGeometry(startGeometry(m_window->size(), screen->availableGeometry(),
                                        m_engine->fixedWindowSize().has_value(), screen->devicePixelRatio()));
}

AppContext *AppContext::current()
{
    // The view made last of those that live: the application object keeps its children in the order they came.
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    const QList<ViewAnchor *> anchors = application->findChildren<ViewAnchor *>(Qt::FindDirectChildrenOnly);
    return anchors.isEmpty() ? nullptr : anchors.last()->view();
}

} // namespace tavrin
