// A capture that cannot show what it promises: its window closed before it is taken, or its images not arrived in
// time. It says so in one line, writes neither file and fails, as the engine runs it in the host's process.
// The program stopped by a signal at any moment, or stopped short by a file size limit: it leaves neither a new
// file nor half of one behind, nor anything else a capture would not keep, and says how it ended.
#include "folder_watch.h"
#include "program_run.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <tavrin/tavrin_engine.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A start takes a second or two; only a hang comes near this.
constexpr int hangTimeoutMs = 60000;

// The program's environment: the one the test runs in, without the platform the in-process cases are made on, and
// with a folder for temporary files of the case's own, so that what is left there shows.
QProcessEnvironment programEnvironment(const QString &temporaryFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"TMPDIR"_s, temporaryFolder);
    return environment;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

/// When a row stops the program: at a moment the program reaches (it makes a file of its own), or at a fraction of
/// the time an uninterrupted capture takes.
struct StopMoment {
    QString folder; // "temporary" (TMPDIR) or "target": where the file is made; empty: `fraction` counts
    QString prefix; // the start of the file's name
    double fraction = 0;
};
Q_DECLARE_METATYPE(StopMoment)

class TestCaptureInterrupted : public QObject {
    Q_OBJECT

private slots:
    void init();
    void windowClosedBeforeTheCapture();
    void imagesLateForTheCapture();
    void stopSignals_data();
    void stopSignals();
    void fileSizeLimit();
    void leavesNothingBehind();

private:
    // A view whose capture writes a screenshot and a scene dump into a folder of the test's own.
    TavrinViewControllerRef makeView(const char *appLibrary, const char *entryPoint);
    void verifyNothingWritten() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_shot;
    QString m_scene;
    qint64 m_captureMs = 0; // how long an uninterrupted capture takes, measured once
};

void TestCaptureInterrupted::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_shot = m_dir->filePath(u"shot.png"_s);
    m_scene = m_dir->filePath(u"scene.json"_s);
}

TavrinViewControllerRef TestCaptureInterrupted::makeView(const char *appLibrary, const char *entryPoint)
{
    const std::vector<std::string> switches{"look=linux", "capture-at=4000", "screenshot=" + m_shot.toStdString(),
                                            "dump-scene=" + m_scene.toStdString()};
    std::vector<const char *> switchPointers;
    for (const std::string &entry : switches)
        switchPointers.push_back(entry.c_str());

    // The program folder's layout: the test runs beside the built program.
    TavrinEngineProject project{};
    project.structSize = sizeof(project);
    project.assetsPath = "data/tavrin_assets";
    project.icuDataPath = "data/icudtl.dat";
    project.appLibraryPath = appLibrary;
    project.entryPoint = entryPoint;
    project.switchCount = static_cast<int>(switchPointers.size());
    project.switches = switchPointers.data();
    TavrinEngineRef engine = TavrinEngineCreate(&project);
    return engine ? TavrinViewControllerCreate(1280, 720, engine) : nullptr;
}

void TestCaptureInterrupted::verifyNothingWritten() const
{
    QVERIFY(!QFileInfo::exists(m_shot));
    QVERIFY(!QFileInfo::exists(m_scene));
}

void TestCaptureInterrupted::windowClosedBeforeTheCapture()
{
    TavrinViewControllerRef controller = makeView("data/app.so", "");
    QVERIFY(controller);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    QCOMPARE(windows.size(), 1);

    // Closed as the user closes it, once it is shown and before the capture has been taken.
    QTimer::singleShot(0, windows.first(), &QWindow::close);
    QTest::ignoreMessage(QtCriticalMsg, "The window was closed before the capture; nothing was written");
    QCOMPARE(TavrinViewControllerRun(controller), 1);
    TavrinViewControllerDestroy(controller);
    verifyNothingWritten();
}

void TestCaptureInterrupted::imagesLateForTheCapture()
{
    // The library's entry finds its view through the engine, as the app's does; the view of the case before is gone.
    TavrinViewControllerRef controller = makeView(LATE_IMAGES_APP, "lateImagesEntry");
    QVERIFY(controller);
    QTest::ignoreMessage(QtCriticalMsg, "The images did not load within 5 s; nothing was written");
    QCOMPARE(TavrinViewControllerRun(controller), 1);
    TavrinViewControllerDestroy(controller);
    verifyNothingWritten();
}

// Each stop signal at the moments the program reaches on its way (the private display about to start, the runtime
// folder made, the capture's new file made beside the target), and SIGTERM at six moments spread over a capture.
// The target existed before: it is kept as it was, or, when the capture was written before the signal came, whole.
void TestCaptureInterrupted::stopSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<StopMoment>("moment");
    const QList<QPair<const char *, int>> signals_{{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto &[name, signal] : signals_) {
        QTest::addRow("%s as the display starts", name) << signal << StopMoment{u"temporary"_s, u"zelvano-display-"_s};
        QTest::addRow("%s as the engine starts", name) << signal << StopMoment{u"temporary"_s, u"zelvano-runtime-"_s};
        QTest::addRow("%s while the capture is written", name) << signal << StopMoment{u"target"_s, u".zelvano-"_s};
    }
    for (int step = 1; step <= 6; ++step)
        QTest::addRow("SIGTERM at %d/7 of a capture", step) << SIGTERM << StopMoment{{}, {}, step / 7.0};
}

void TestCaptureInterrupted::stopSignals()
{
    QFETCH(int, signal);
    QFETCH(StopMoment, moment);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QStringList arguments{u"--look"_s, u"linux"_s, u"--screenshot"_s, m_shot};
    if (moment.folder.isEmpty() && m_captureMs == 0) {
        QElapsedTimer timer;
        timer.start();
        const ProgramRun whole =
            runProgram(QStringLiteral(ZELVANO_PROGRAM), arguments, programEnvironment(temporary.path()));
        QVERIFY2(whole.exitCode == 0, whole.err.constData());
        m_captureMs = timer.elapsed();
    }
    QFile old(m_shot);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    QProcess process;
    process.setProcessEnvironment(programEnvironment(temporary.path()));
    process.start(QStringLiteral(ZELVANO_PROGRAM), arguments);
    QVERIFY(process.waitForStarted());
    const pid_t pid = pid_t(process.processId());
    std::atomic_bool ended = false;
    std::atomic_bool sent = false;
    const auto stop = [&] {
        if (!ended)
            sent = ::kill(pid, signal) == 0;
    };
    std::unique_ptr<FolderWatch> watch;
    std::thread timer;
    if (moment.folder.isEmpty()) {
        // The moment itself is the point of the row: a signal can come at any time.
        const auto at = std::chrono::milliseconds(qint64(m_captureMs * moment.fraction));
        timer = std::thread([at, stop] {
            std::this_thread::sleep_for(at);
            stop();
        });
    } else {
        watch = std::make_unique<FolderWatch>(moment.folder == u"target"_s ? m_dir->path() : temporary.path(),
                                              moment.prefix, stop);
        QVERIFY(watch->isWatching());
    }
    const bool finished = process.waitForFinished(hangTimeoutMs);
    ended = true;
    if (timer.joinable())
        timer.join();
    watch.reset();
    if (!finished)
        process.kill();
    QVERIFY2(finished, "still running");
    // The program reaches each of these moments.
    QVERIFY(moment.folder.isEmpty() || sent);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, "ended by a signal");
    QVERIFY2(err.isEmpty(), err.constData());
    // Stopped before the capture was in place, or after: nothing between.
    const int exitCode = process.exitCode();
    QVERIFY2(exitCode == 128 + signal || exitCode == 0, QByteArray::number(exitCode).constData());
    QCOMPARE(entries(m_dir->path()), QStringList{u"shot.png"_s});
    if (exitCode == 0) {
        QVERIFY(!QImage(m_shot).isNull());
    } else {
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
    // Neither the display's cookie nor the runtime folder stays.
    QCOMPARE(entries(temporary.path()), QStringList());
}

// Beyond a file size limit (ulimit -f) the capture cannot be written: one line says so, with the name escaped (an
// escape sequence and a right-to-left override in it), and the program ends with 1, not by SIGXFSZ.
void TestCaptureInterrupted::fileSizeLimit()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString name = m_dir->filePath(u"shot\x1b[31m\u202e.png"_s);
    QProcess process;
    process.setProcessEnvironment(programEnvironment(temporary.path()));
    process.setChildProcessModifier([] {
        rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(ZELVANO_PROGRAM), {u"--look"_s, u"linux"_s, u"--screenshot"_s, name});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForFinished(hangTimeoutMs));
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, "ended by a signal");
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.count('\n') == 1 && err.contains("File too large") && err.contains("shot\\x1b[31m\\xe2\\x80\\xae.png"),
             err.constData());
    QVERIFY2(!err.contains('\x1b') && !err.contains("\xe2\x80\xae"), err.constData());
    QCOMPARE(entries(m_dir->path()), QStringList());
    QCOMPARE(entries(temporary.path()), QStringList());
}

// A capture writes its files and nothing else: no shader or QML cache in the user's cache folder, nothing in the
// runtime folder (the desktop settings library keeps a file there) or the temporary one.
void TestCaptureInterrupted::leavesNothingBehind()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString home = m_dir->filePath(u"home"_s);
    const QString runtime = m_dir->filePath(u"runtime"_s);
    QVERIFY(QDir().mkdir(home) && QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment environment = programEnvironment(temporary.path());
    for (const QString &name : {u"XDG_CACHE_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s, u"XDG_STATE_HOME"_s,
                                u"DBUS_SESSION_BUS_ADDRESS"_s, u"GSETTINGS_BACKEND"_s})
        environment.remove(name);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    const ProgramRun run = runProgram(QStringLiteral(ZELVANO_PROGRAM),
                                      {u"--look"_s, u"linux"_s, u"--screenshot"_s, m_shot, u"--dump-scene"_s, m_scene},
                                      environment, m_dir->path());
    QVERIFY2(run.finished && !run.crashed && run.exitCode == 0, run.err.constData());
    QCOMPARE(entries(m_dir->path()), (QStringList{u"home"_s, u"runtime"_s, u"scene.json"_s, u"shot.png"_s}));
    QDirIterator left(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    QStringList inHome;
    while (left.hasNext())
        inHome.append(left.next());
    QCOMPARE(inHome, QStringList());
    QCOMPARE(entries(runtime), QStringList());
    QCOMPARE(entries(temporary.path()), QStringList());
}

QTEST_MAIN(TestCaptureInterrupted)
#include "tst_capture_interrupted.moc"
