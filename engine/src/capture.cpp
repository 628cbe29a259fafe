// Capture and self-test: the view drawn at a fixed time on the engine's own clock, written as a screenshot and a
// scene dump, or checked for QML warnings.
#include "engine.h"
#include "stop_signal_watch.h"
#include "tavrin/background_work.h"
#include "tavrin/printable.h"
#include "tavrin/scene_dump.h"
#include "tavrin/virtual_clock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <functional>

#if defined(Q_OS_UNIX)
#include "tavrin/capture_file.h"
#endif

using namespace Qt::StringLiterals;

namespace tavrin {

namespace {

enum class WriteResult { Written, Failed, Stopped };

// Writes a capture file in one step (tavrin/capture_file.h): a reader never sees half a capture, and one that fails
// or is stopped leaves what was there. `problem` says why it failed.
WriteResult writeFile(const QString &path, const QByteArray &data, const std::function<bool()> &stop, QString &problem)
{
#if defined(Q_OS_UNIX)
    const CaptureFileWrite result = writeCaptureFile(
        QFile::encodeName(path).toStdString(), std::string_view(data.constData(), std::size_t(data.size())), stop);
    problem = QString::fromStdString(result.problem);
    switch (result.result) {
    case CaptureFileWrite::Result::Written:
        return WriteResult::Written;
    case CaptureFileWrite::Result::Stopped:
        return WriteResult::Stopped;
    case CaptureFileWrite::Result::Failed:
        break;
    }
    return WriteResult::Failed;
#else
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size()) {
        if (stop()) {
            file.cancelWriting();
            return WriteResult::Stopped;
        }
        if (file.commit())
            return WriteResult::Written;
    }
    problem = file.errorString();
    return WriteResult::Failed;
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

void ViewController::advanceCaptureClock(qint64 ms)
{
    // In steps of a second, so that a stop signal is heard on the way to a late capture.
    constexpr qint64 stepMs = 1000;
    while (m_clock->elapsed() < ms && !captureAbandoned())
        m_clock->advanceTo(qMin(ms, m_clock->elapsed() + stepMs));
}

bool ViewController::waitForCaptureImages(int limitMs)
{
    constexpr int stepMs = 100;
    QElapsedTimer waited;
    waited.start();
    while (!captureAbandoned()) {
        const int left = qMax(0, limitMs - int(waited.elapsed()));
        if (waitForBackgroundWork(*m_window, qMin(left, stepMs)))
            return true;
        if (left == 0)
            return false;
    }
    return false;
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
    while (!answered && !captureAbandoned() && waited.elapsed() < waitLimitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        answered = captureConditionsHold();
    }
    wake.stop();
    advanceCaptureClock(qMax<qint64>(0, options.atMs - settleMs));
    // Images load on worker threads; the capture shows them.
    bool loaded = waitForCaptureImages(waitLimitMs);
    advanceCaptureClock(options.atMs);
    // Laying out what arrived can start more images (a photograph loads once the size it is shown at is known, a
    // grid makes its cells when it is first laid out), however late the workers were: a frame is drawn after
    // each wait, without moving the clock, until a frame starts nothing new.
    for (int round = 0; round < maxLayoutRounds && loaded && !captureAbandoned(); ++round) {
        m_window->grabWindow();
        if (!backgroundWorkPending(*m_window))
            break;
        loaded = waitForCaptureImages(waitLimitMs);
    }

    // Stopped by a signal: nothing is written, and the exit code says which signal it was.
    if (const int signal = stopSignal()) {
        QCoreApplication::exit(stopExitCode(signal));
        return;
    }
    // The host set the capture up for OpenGL; the software renderer Qt falls back to leaves out what it draws with
    // shaders, so a capture made with it says so.
    if (m_engine->switchValue(u"expect-opengl"_s) == u"1"_s && !m_windowClosed && m_window->rendererInterface() &&
        m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        qCWarning(lcEngine) << "No OpenGL on the display; the capture is drawn by Qt's software renderer, without "
                               "shader effects";

    bool ok = false;
    if (m_windowClosed) {
        qCCritical(lcEngine) << "The window was closed before the capture; nothing was written";
    } else if (!answered) {
        qCCritical(lcEngine) << "The app's start-up answers did not arrive within" << waitLimitMs / 1000
                             << "s; nothing was written";
    } else if (!loaded) {
        qCCritical(lcEngine) << "The images did not load within" << waitLimitMs / 1000 << "s; nothing was written";
    } else if (!m_root) {
        qCCritical(lcEngine) << "The application showed nothing";
    } else {
        const Written written = writeCaptures();
        if (written == Written::Stopped) {
            QCoreApplication::exit(stopExitCode(stopSignal()));
            return;
        }
        ok = written == Written::All;
    }
    if (ok && options.selfTest && m_qmlWarnings > 0) {
        qCCritical(lcEngine) << "Self-test: QML reported" << m_qmlWarnings << "warning(s)";
        ok = false;
    }
    QCoreApplication::exit(ok ? 0 : 1);
}

ViewController::Written ViewController::writeCaptures() const
{
    const CaptureOptions &options = m_engine->capture();
    const auto stop = [this] { return stopSignal() != 0; };
    // What is written when a later file cannot be stays written: each is whole, and the exit code says that not
    // all of them are there.
    Written outcome = Written::All;
    auto write = [&](const char *what, const QString &path, const QByteArray &data, const QString &encodeProblem) {
        if (path.isEmpty() || outcome == Written::Stopped)
            return;
        QString problem = encodeProblem;
        const WriteResult result = problem.isEmpty() ? writeFile(path, data, stop, problem) : WriteResult::Failed;
        if (result == WriteResult::Stopped) {
            outcome = Written::Stopped;
        } else if (result == WriteResult::Failed) {
            qCCritical(lcEngine).noquote()
                << "Cannot write the" << what << u"'%1':"_s.arg(printable(path)) << printable(problem);
            outcome = Written::Failed;
        }
    };
    if (!options.screenshotPath.isEmpty()) {
        // Encoded in memory first: the file's own write then reports why it failed (a full disk, a size limit).
        const QImage image = m_window->grabWindow();
        QByteArray png;
        QBuffer buffer(&png);
        const bool encoded = !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
        write("screenshot", options.screenshotPath, png, encoded ? QString() : u"the window could not be grabbed"_s);
    }
    if (!options.sceneDumpPath.isEmpty()) {
        const QByteArray data =
            QJsonDocument(dumpScene(m_window->contentItem(), m_engine->assetsPath())).toJson(QJsonDocument::Indented);
        write("scene dump", options.sceneDumpPath, data, QString());
    }
    return outcome;
}

} // namespace tavrin
