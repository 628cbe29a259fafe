// Capture and self-test: the view drawn at a fixed time on the engine's own clock, written as a screenshot and a
// scene dump, or checked for QML warnings.
#include "engine.h"
#include "tavrin/background_work.h"
#include "tavrin/scene_dump.h"
#include "tavrin/virtual_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <functional>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace tavrin {

namespace {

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

} // namespace

CaptureOptions CaptureOptions::fromSwitches(const QHash<QString, QString> &switches)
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
