#include "engine.h"

#include "tavrin/background_work.h"
#include "tavrin/plugin_qt.h"
#include "tavrin/scene_dump.h"
#include "tavrin/virtual_clock.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#if defined(Q_OS_LINUX)
#include <link.h>
#endif
#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(_WIN32)
#include "windows/container_rules.h"
#include "windows/engine_windows.h"
#include "windows/view_container.h"
#endif

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcEngine, "tavrin.engine", QtInfoMsg)

namespace tavrin {

namespace {

ViewController *g_currentView = nullptr;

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

// The engine owns the Qt application object when the host is not a Qt program itself.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char programName[] = "zelvano";
    static char *argv[] = {programName, nullptr};
    // A list of platforms tries each in turn. Those before the one that opens say why they could not, over
    // several lines; the host says in one what it ended up with, so they are kept quiet.
    const bool fallback = qEnvironmentVariable("QT_QPA_PLATFORM").contains(u';');
    if (fallback)
        QLoggingCategory::setFilterRules(u"qt.qpa.*.warning=false\nqt.qpa.*.info=false"_s);
    new QGuiApplication(argc, argv);
    if (fallback)
        QLoggingCategory::setFilterRules(QString());
}

CaptureOptions captureOptionsFrom(const QHash<QString, QString> &switches)
{
    CaptureOptions options;
    options.screenshotPath = switches.value(u"screenshot"_s);
    options.sceneDumpPath = switches.value(u"dump-scene"_s);
    options.selfTest = switches.value(u"self-test"_s) == u"1"_s;
    bool ok = false;
    const qint64 at = switches.value(u"capture-at"_s).toLongLong(&ok);
    if (ok && at >= 0)
        options.atMs = at;
    options.enabled = options.selfTest || !options.screenshotPath.isEmpty() || !options.sceneDumpPath.isEmpty();
    return options;
}

#if defined(Q_OS_LINUX)
// Why the dynamic loader must not be handed this library, or an empty string. The loader maps a library's segments
// without checking that the file holds them all, so a library cut short (an interrupted copy, a full disk) would end
// the process with SIGBUS instead of failing to load. Files that are not this machine's ELF are left to the loader,
// which says what is wrong with them.
QString cutShort(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ElfW(Ehdr) header{};
    constexpr unsigned char nativeClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char nativeOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != nativeClass ||
        header.e_ident[EI_DATA] != nativeOrder || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == PN_XNUM)
        return {};
    const quint64 size = quint64(file.size());
    auto end = [](quint64 offset, quint64 length) {
        return length > std::numeric_limits<quint64>::max() - offset ? std::numeric_limits<quint64>::max()
                                                                     : offset + length;
    };
    quint64 needed = end(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr)));
    if (needed <= size && file.seek(qint64(header.e_phoff))) {
        for (int i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment{};
            if (file.read(reinterpret_cast<char *>(&segment), sizeof segment) != sizeof segment)
                break;
            if (segment.p_type == PT_LOAD)
                needed = std::max(needed, end(segment.p_offset, segment.p_filesz));
        }
    }
    if (needed <= size)
        return {};
    return u"is cut short (%1 of at least %2 bytes)"_s.arg(size).arg(needed);
}
#endif

// Benchmarks time the start to a frame from outside: the first frame (TAVRIN_BENCH_FIRST_FRAME set), or the
// first that shows a visible item of a given name (TAVRIN_BENCH_FRAME_SHOWING=objectName). The moment the frame
// was presented is printed as "first-frame-ns N" (CLOCK_MONOTONIC) and the program quits.
void watchFrameForBenchmark(QQuickWindow &window)
{
    const QString showing = qEnvironmentVariable("TAVRIN_BENCH_FRAME_SHOWING");
    if (!qEnvironmentVariableIsSet("TAVRIN_BENCH_FIRST_FRAME") && showing.isEmpty())
        return;
    // Waiting for the item, then armed before the scene is synchronised for a frame that shows it (the UI thread
    // waits meanwhile), then reported once when that frame is presented.
    enum Stage : int { Waiting, Armed, Reported };
    auto stage = std::make_shared<std::atomic_int>(showing.isEmpty() ? Armed : Waiting);
    if (!showing.isEmpty()) {
        QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&window, stage, showing] {
            if (*stage != Waiting)
                return;
            QList<const QQuickItem *> pending{window.contentItem()};
            while (!pending.isEmpty()) {
                const QQuickItem *item = pending.takeLast();
                if (!item->isVisible())
                    continue;
                if (item->objectName() == showing) {
                    *stage = Armed;
                    return;
                }
                for (const QQuickItem *child : item->childItems())
                    pending.append(child);
            }
        });
    }
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [stage] {
            int armed = Armed;
            if (!stage->compare_exchange_strong(armed, Reported))
                return;
            // steady_clock reads CLOCK_MONOTONIC on Linux, the clock the benchmark reads outside; clock_gettime itself
            // does not exist with MSVC.
            const long long at = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
            QMetaObject::invokeMethod(
                qApp,
                [at] {
                    std::printf("first-frame-ns %lld\n", at);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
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
        qCCritical(lcEngine).noquote() << "The asset folder" << QDir::toNativeSeparators(path) << problem;
        return false;
    }
    // A pipe or a device in place of a file would stall whoever reads it (a font loader, an image thread) for good.
    QDirIterator entries(path, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.exists() && !entry.isFile() && !entry.isDir()) {
            qCCritical(lcEngine).noquote()
                << "The asset" << QDir::toNativeSeparators(entry.filePath()) << "is not a regular file";
            return false;
        }
    }
    return true;
}

// Replaces the file at `path` in one step, so that a reader never sees half a capture and an interrupted run leaves
// what was there: the data goes into a new file in the same folder, renamed over the old one. QSaveFile does the
// same, but its new file's name is seven bytes longer than the target's, too long for names near the file system's
// limit of 255 bytes; this one's is short.
bool replaceFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
#if defined(Q_OS_UNIX)
    // A link is written through: the file it leads to is replaced, in its own folder.
    QFileInfo target(path);
    for (int depth = 0; depth < 32 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    QByteArray name;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        name = folder + "/.zelvano-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 less the umask, as any new file; the permissions of a file replaced are kept below.
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    auto removeNew = qScopeGuard([&name] { ::unlink(name.constData()); });
    struct stat replaced {};
    if (::stat(targetName.constData(), &replaced) == 0 && ::fchmod(fd, replaced.st_mode & 07777) != 0) {
        ::close(fd);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const bool written = write(file) && file.flush() && ::fsync(fd) == 0;
    file.close();
    if (!written || ::rename(name.constData(), targetName.constData()) != 0)
        return false;
    removeNew.dismiss();
    return true;
#else
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && write(file) && file.commit();
#endif
}

struct PendingReply {
    ServiceReply reply;
};

void deliverReply(void *replyData, bool success, const char *resultJson)
{
    auto *pending = static_cast<PendingReply *>(replyData);
    QJsonValue result;
    if (resultJson && *resultJson) {
        // Wrapped in an array so that literals ("text", true, 3) parse as well as objects.
        const QByteArray wrapped = "[" + QByteArray(resultJson) + "]";
        result = QJsonDocument::fromJson(wrapped).array().at(0);
    }
    auto finish = [pending, success, result] {
        pending->reply(success, result);
        delete pending;
    };
    if (QThread::currentThread() == qApp->thread())
        finish();
    else
        QMetaObject::invokeMethod(qApp, finish, Qt::QueuedConnection);
}

} // namespace

Registrar::~Registrar()
{
    if (m_release)
        m_release(m_pluginData);
}

void Registrar::setHandler(TavrinMethodHandler handler, void *pluginData, TavrinVoidCallback release)
{
    if (m_release)
        m_release(m_pluginData);
    m_handler = handler;
    m_pluginData = pluginData;
    m_release = release;
}

void Registrar::call(const QString &method, const QJsonObject &arguments, ServiceReply reply)
{
    if (!m_handler) {
        reply(false, QJsonValue(u"no handler for "_s + m_name));
        return;
    }
    const QByteArray methodName = method.toUtf8();
    const QByteArray json = QJsonDocument(arguments).toJson(QJsonDocument::Compact);
    m_handler(m_pluginData, methodName.constData(), json.constData(), deliverReply, new PendingReply{std::move(reply)});
}

std::unique_ptr<Engine> Engine::create(const TavrinEngineProject &project)
{
    if (project.structSize < sizeof(TavrinEngineProject) || !project.assetsPath || !project.appLibraryPath)
        return nullptr;
    ensureApplication();

    std::unique_ptr<Engine> engine(new Engine);
    engine->m_assetsPath = resolveAgainstProgram(fromPath(project.assetsPath));
    engine->m_appLibraryPath = resolveAgainstProgram(fromPath(project.appLibraryPath));
    engine->m_entryPoint =
        project.entryPoint && *project.entryPoint ? QString::fromUtf8(project.entryPoint) : u"main"_s;
    for (int i = 0; i < project.argumentCount && project.arguments; ++i)
        engine->m_arguments.append(QString::fromUtf8(project.arguments[i]));
    for (int i = 0; i < project.switchCount && project.switches; ++i) {
        const QString entry = QString::fromUtf8(project.switches[i]);
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0)
            engine->m_switches.insert(entry.left(equals), entry.mid(equals + 1));
    }
    engine->m_capture = captureOptionsFrom(engine->m_switches);
    return engine;
}

Engine::~Engine() = default;

Registrar *Engine::registrar(const QString &pluginName)
{
    auto &slot = m_registrars[pluginName];
    if (!slot)
        slot = std::make_unique<Registrar>(this, pluginName);
    return slot.get();
}

Registrar *Engine::findRegistrar(const QString &pluginName) const
{
    const auto it = m_registrars.find(pluginName);
    return it == m_registrars.end() ? nullptr : it->second.get();
}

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

    // A capture runs on a clock of its own, so that what it shows at a given time is always the same.
    if (eng->capture().enabled)
        view->m_clock = std::make_unique<VirtualClock>();

    // Glyphs drawn as the desktop's other programs draw them, pixel for pixel. Qt's default distance-field text puts
    // glyphs into a shared atlas in the order texts first ask for them, which follows when fonts and images finish
    // loading; its sampled edges then differ by a few levels from run to run, and captures would not repeat.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    view->m_qmlEngine = std::make_unique<QQmlEngine>();
    QObject::connect(view->m_qmlEngine.get(), &QQmlEngine::warnings, view.get(),
                     [raw = view.get()](const QList<QQmlError> &warnings) { raw->m_qmlWarnings += warnings.size(); });
    view->m_window = std::make_unique<QQuickWindow>();
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    view->m_window->resize(qRound(width / ratio), qRound(height / ratio));

    // A size asked for on the command line wins over every start-up sizing, the window manager's included.
    const QStringList size = eng->switchValue(u"size"_s).split(u'x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
        const QSize fixed(size[0].toInt(), size[1].toInt());
        view->m_window->resize(fixed);
        view->m_window->setProperty("tavrinSizeOverride", fixed);
    }
    QObject::connect(
        view->m_window.get(), &QQuickWindow::frameSwapped, view.get(), [eng] { eng->frameDrawn(); },
        Qt::DirectConnection);
    // Closing hides the window: what a capture would grab is gone.
    QObject::connect(view->m_window.get(), &QWindow::visibleChanged, view.get(), [raw = view.get()](bool visible) {
        if (!visible)
            raw->m_windowClosed = true;
    });

    watchFrameForBenchmark(*view->m_window);

    if (!view->loadApplication() || !hasAssetFolder(eng->assetsPath()))
        return nullptr;
    g_currentView = view.get();
    // The entry runs on the next turn of the loop, after the host has registered the plugins.
    QTimer::singleShot(0, view.get(), &ViewController::runEntry);
    return view;
}

ViewController::~ViewController()
{
    if (g_currentView == this)
        g_currentView = nullptr;
    delete m_root;
    m_window.reset();
    m_qmlEngine.reset();
    m_engine->setView(nullptr);
    // The library stays loaded: Qt may still hold metatypes and resources registered from it.
}

ViewController *ViewController::current()
{
    return g_currentView;
}

bool ViewController::loadApplication()
{
    const QString path = m_engine->appLibraryPath();
    // QLibrary goes on to try other names ("libapp.so") when a file does not load and reports the last of them, so
    // what it cannot say right is said first.
    const QFileInfo file(path);
    // A pipe or a device would stall the reading below for good.
    if (const char *problem = !file.exists()       ? "is missing"
                              : !file.isFile()     ? "is not a regular file"
                              : !file.isReadable() ? "cannot be read"
                                                   : nullptr) {
        qCCritical(lcEngine).noquote() << "The application library" << QDir::toNativeSeparators(path) << problem;
        return false;
    }
#if defined(Q_OS_LINUX)
    if (const QString problem = cutShort(path); !problem.isEmpty()) {
        qCCritical(lcEngine).noquote() << "The application library" << path << problem;
        return false;
    }
#endif
    m_library.setFileName(path);
    if (!m_library.load()) {
        qCCritical(lcEngine).noquote() << "Cannot load the application library:" << m_library.errorString();
        return false;
    }
    m_entry = reinterpret_cast<Entry>(m_library.resolve(m_engine->entryPoint().toUtf8().constData()));
    if (!m_entry) {
        qCCritical(lcEngine).noquote() << "The application library has no entry" << m_engine->entryPoint();
        return false;
    }
    return true;
}

void ViewController::runEntry()
{
    const int result = m_entry();
    if (result != 0) {
        qCCritical(lcEngine) << "The application entry failed with" << result;
        if (!m_engine->capture().enabled)
            QCoreApplication::exit(result);
    }
}

bool ViewController::hasService(const QString &service) const
{
    const Registrar *registrar = m_engine->findRegistrar(service);
    return registrar && registrar->hasHandler();
}

void ViewController::callService(const QString &service, const QString &method, const QJsonObject &arguments,
                                 ServiceReply reply)
{
    Registrar *registrar = m_engine->findRegistrar(service);
    if (!registrar) {
        reply(false, QJsonValue(u"no plugin "_s + service));
        return;
    }
    registrar->call(method, arguments, std::move(reply));
}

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
    m_window->show();
    if (m_engine->capture().enabled) {
        // A capture ends by itself, with its own exit code, also when its window was closed first.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QTimer::singleShot(0, this, &ViewController::runCapture);
    }
    return QCoreApplication::exec();
}

void ViewController::addCaptureCondition(std::function<bool()> ready)
{
    if (ready)
        m_captureConditions.push_back(std::move(ready));
}

bool ViewController::captureConditionsHold() const
{
    return std::all_of(m_captureConditions.cbegin(), m_captureConditions.cend(),
                       [](const std::function<bool()> &ready) { return ready(); });
}

void ViewController::runCapture()
{
    const CaptureOptions &options = m_engine->capture();
    // Each wait gives up after this; a capture that cannot show what it promises writes nothing.
    constexpr int waitLimitMs = 5000;
    // The last two frames before the capture run after the image wait, so what arrived then is laid out.
    constexpr qint64 settleMs = 32;
    // Layouts that keep starting images past this are not waited for any longer.
    constexpr int maxLayoutRounds = 8;

    // What the app learns at start (the system's light or dark setting) shows from the first frame, so the clock
    // waits for it: the same options give the same picture however fast the desktop answers.
    QElapsedTimer waited;
    waited.start();
    bool answered = captureConditionsHold();
    QTimer wake; // the conditions change without an event of their own to wake this loop
    wake.start(10);
    while (!answered && !m_windowClosed && waited.elapsed() < waitLimitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        answered = captureConditionsHold();
    }
    wake.stop();
    m_clock->advanceTo(qMax<qint64>(0, options.atMs - settleMs));
    // Images load on worker threads; the capture shows them.
    bool loaded = m_windowClosed || waitForBackgroundWork(*m_window, waitLimitMs);
    m_clock->advanceTo(options.atMs);
    // Laying out what arrived can start more images (a photograph loads once the size it is shown at is known, a
    // grid makes its cells when it is first laid out), however late the workers were: a frame is drawn after
    // each wait, without moving the clock, until a frame starts nothing new.
    for (int round = 0; round < maxLayoutRounds && loaded && !m_windowClosed; ++round) {
        m_window->grabWindow();
        if (!backgroundWorkPending(*m_window))
            break;
        loaded = waitForBackgroundWork(*m_window, waitLimitMs);
    }

    // The host set the capture up for OpenGL; the software renderer Qt falls back to leaves out what it draws with
    // shaders, so a capture made with it says so.
    if (m_engine->switchValue(u"expect-opengl"_s) == u"1"_s && !m_windowClosed && m_window->rendererInterface() &&
        m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        qCWarning(lcEngine) << "No OpenGL on the display; the capture is drawn by Qt's software renderer, without "
                               "shader effects";

    bool ok = false;
    if (m_windowClosed)
        qCCritical(lcEngine) << "The window was closed before the capture; nothing was written";
    else if (!answered)
        qCCritical(lcEngine) << "The app's start-up answers did not arrive within" << waitLimitMs / 1000
                             << "s; nothing was written";
    else if (!loaded)
        qCCritical(lcEngine) << "The images did not load within" << waitLimitMs / 1000 << "s; nothing was written";
    else if (!m_root)
        qCCritical(lcEngine) << "The application showed nothing";
    else
        ok = writeCaptures();
    if (ok && options.selfTest && m_qmlWarnings > 0) {
        qCCritical(lcEngine) << "Self-test: QML reported" << m_qmlWarnings << "warning(s)";
        ok = false;
    }
    QCoreApplication::exit(ok ? 0 : 1);
}

bool ViewController::writeCaptures() const
{
    const CaptureOptions &options = m_engine->capture();
    bool ok = true;
    if (!options.screenshotPath.isEmpty()) {
        const QImage image = m_window->grabWindow();
        if (image.isNull() ||
            !replaceFile(options.screenshotPath, [&image](QIODevice &file) { return image.save(&file, "PNG"); })) {
            qCCritical(lcEngine).noquote() << "Cannot write the screenshot" << options.screenshotPath;
            ok = false;
        }
    }
    if (!options.sceneDumpPath.isEmpty()) {
        const QByteArray data =
            QJsonDocument(dumpScene(m_window->contentItem(), m_engine->assetsPath())).toJson(QJsonDocument::Indented);
        if (!replaceFile(options.sceneDumpPath, [&data](QIODevice &file) { return file.write(data) == data.size(); })) {
            qCCritical(lcEngine).noquote() << "Cannot write the scene dump" << options.sceneDumpPath;
            ok = false;
        }
    }
    return ok;
}

} // namespace tavrin

using tavrin::Engine;
using tavrin::Registrar;
using tavrin::ViewController;

namespace {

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
    return reinterpret_cast<ViewController *>(ref);
}
#endif
Registrar *toRegistrar(TavrinPluginRegistrarRef ref)
{
    return reinterpret_cast<Registrar *>(ref);
}

} // namespace

namespace tavrin {

AppContext *AppContext::current()
{
    return ViewController::current();
}

QQuickWindow *registrarWindow(TavrinPluginRegistrarRef registrar)
{
    if (!registrar)
        return nullptr;
    ViewController *view = toRegistrar(registrar)->engine()->view();
    return view ? view->window() : nullptr;
}

} // namespace tavrin

extern "C" {

TavrinEngineRef TavrinEngineCreate(const TavrinEngineProject *project)
{
    if (!project)
        return nullptr;
    return reinterpret_cast<TavrinEngineRef>(Engine::create(*project).release());
}

void TavrinEngineDestroy(TavrinEngineRef engine)
{
    delete toEngine(engine);
}

TavrinPluginRegistrarRef TavrinEngineGetRegistrarForPlugin(TavrinEngineRef engine, const char *pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    return reinterpret_cast<TavrinPluginRegistrarRef>(toEngine(engine)->registrar(QString::fromUtf8(pluginName)));
}

void TavrinEngineSetNextFrameCallback(TavrinEngineRef engine, TavrinVoidCallback callback, void *userData)
{
    if (engine)
        toEngine(engine)->setNextFrameCallback(callback, userData);
}

double TavrinEngineGetDevicePixelRatio(TavrinEngineRef)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void TavrinEngineReloadSystemFonts(TavrinEngineRef)
{
    // Qt's font database follows fontconfig on Linux; nothing to reload by hand.
}

const char *TavrinEngineGetPlatformName(TavrinEngineRef)
{
    static const QByteArray name = QGuiApplication::platformName().toUtf8();
    return name.constData();
}

TavrinViewControllerRef TavrinViewControllerCreate(int width, int height, TavrinEngineRef engine)
{
    std::unique_ptr<Engine> owned(toEngine(engine));
    return reinterpret_cast<TavrinViewControllerRef>(ViewController::create(width, height, std::move(owned)).release());
}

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
    return TavrinViewGetNativeWindow(TavrinRegistrarGetView(registrar));
#endif
}

} // extern "C"
