// A capture whose window is closed before it is taken: it says so, writes neither file and fails, as the engine runs
// it in the host's process.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <tavrin/tavrin_engine.h>
#include <vector>

using namespace Qt::StringLiterals;

class TestCaptureInterrupted : public QObject {
    Q_OBJECT

private slots:
    void windowClosedBeforeTheCapture();
};

void TestCaptureInterrupted::windowClosedBeforeTheCapture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shot = dir.filePath(u"shot.png"_s);
    const QString scene = dir.filePath(u"scene.json"_s);
    const std::vector<std::string> switches{"look=linux", "capture-at=4000", "screenshot=" + shot.toStdString(),
                                            "dump-scene=" + scene.toStdString()};
    std::vector<const char *> switchPointers;
    for (const std::string &entry : switches)
        switchPointers.push_back(entry.c_str());

    // The program folder's layout: the test runs beside the built program.
    TavrinEngineProject project{};
    project.structSize = sizeof(project);
    project.assetsPath = "data/tavrin_assets";
    project.icuDataPath = "data/icudtl.dat";
    project.appLibraryPath = "data/app.so";
    project.entryPoint = "";
    project.switchCount = static_cast<int>(switchPointers.size());
    project.switches = switchPointers.data();
    TavrinEngineRef engine = TavrinEngineCreate(&project);
    QVERIFY(engine);
    TavrinViewControllerRef controller = TavrinViewControllerCreate(1280, 720, engine);
    QVERIFY(controller);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    QCOMPARE(windows.size(), 1);

    // Closed as the user closes it, once it is shown and before the capture has been taken.
    QTimer::singleShot(0, windows.first(), &QWindow::close);
    QTest::ignoreMessage(QtCriticalMsg, "The window was closed before the capture; nothing was written");
    QCOMPARE(TavrinViewControllerRun(controller), 1);
    TavrinViewControllerDestroy(controller);
    QVERIFY(!QFileInfo::exists(shot));
    QVERIFY(!QFileInfo::exists(scene));
}

QTEST_MAIN(TestCaptureInterrupted)
#include "tst_capture_interrupted.moc"
