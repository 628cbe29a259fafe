// A capture that cannot show what it promises: its window closed before it is taken, or its images not arrived in
// time. It says so in one line, writes neither file and fails, as the engine runs it in the host's process.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string>
#include <tavrin/tavrin_engine.h>
#include <vector>

using namespace Qt::StringLiterals;

class TestCaptureInterrupted : public QObject {
    Q_OBJECT

private slots:
    void init();
    void windowClosedBeforeTheCapture();
    void imagesLateForTheCapture();

private:
    // A view whose capture writes a screenshot and a scene dump into a folder of the test's own.
    TavrinViewControllerRef makeView(const char *appLibrary, const char *entryPoint);
    void verifyNothingWritten() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_shot;
    QString m_scene;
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

QTEST_MAIN(TestCaptureInterrupted)
#include "tst_capture_interrupted.moc"
