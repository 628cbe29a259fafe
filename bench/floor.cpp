// The floor of the benchmarks: an empty Qt Quick Material window of zelvano's size, started the way zelvano starts.
// It prints its first frame as "first-frame-ns N" (CLOCK_MONOTONIC) and quits.
// --pictures ASSET_ROOT: the window shows the splash screen's two pictures, placed and loaded as the splash loads
//   them (the flower off the UI thread, the "powered by" picture before the first frame).
// --rest: the window stays up as long as the app's window waits before its memory release once its frames stop,
//   then prints its resident memory as "resident-kib N" and quits.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <tavrin/memory_release.h>
#include <utility>

namespace {

const char *emptyWindow = "import QtQuick\nimport QtQuick.Controls.Material\n"
                          "ApplicationWindow { width: 1280; height: 720; visible: true }";

// The splash's pictures as RunSplash shows them: each on a white frame 12 px wide, the flower 300 × 300 in the
// middle, the "powered by" picture 34 px high, 30 px above the bottom edge.
const char *picturesWindow =
    "import QtQuick\nimport QtQuick.Controls.Material\n"
    "ApplicationWindow { width: 1280; height: 720; visible: true\n"
    "  Rectangle { anchors.centerIn: parent; width: 324; height: 324; color: 'white'\n"
    "    Image { x: 12; y: 12; width: 300; height: 300; source: 'file:%1/assets/images/splash/flower.png'\n"
    "      sourceSize.width: 300 * Screen.devicePixelRatio; fillMode: Image.PreserveAspectFit; asynchronous: true } }\n"
    "  Rectangle { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom\n"
    "    anchors.bottomMargin: 30; width: badge.width + 24; height: badge.height + 24; color: 'white'\n"
    "    Image { id: badge; x: 12; y: 12; height: 34; width: implicitHeight > 0 ? height * implicitWidth / "
    "implicitHeight : 0\n"
    "      source: 'file:%1/assets/images/splash/powered_by.png'; fillMode: Image.PreserveAspectCrop } } }";

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool rest = arguments.contains(QStringLiteral("--rest"));
    const qsizetype pictures = arguments.indexOf(QStringLiteral("--pictures"));
    if (pictures >= 0 && pictures + 1 >= arguments.size())
        return 2;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(pictures < 0 ? QByteArray(emptyWindow)
                                 : QString::fromLatin1(picturesWindow).arg(arguments.at(pictures + 1)).toUtf8());
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    bool first = true;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&first, rest] {
            if (!std::exchange(first, false))
                return;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            if (!rest) {
                QCoreApplication::exit(0);
                return;
            }
            QTimer::singleShot(tavrin::MemoryRelease::defaultStillMs, [] {
                std::printf("resident-kib %ld\n", residentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        },
        Qt::QueuedConnection);
    return app.exec();
}
