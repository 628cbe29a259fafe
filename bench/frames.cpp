// Frame times while the Material shell changes from rail to bottom bar at 1180 × 760 (offscreen: the software
// renderer; on a window system: OpenGL), against the floor: an empty Qt Quick Material window animating a
// rectangle for as long.
// Prints "median p95 count" of the time from each frame's update request to its presentation, in ms.
// Usage: bench_frames floor | app ASSET_ROOT
#include "app/shared/image_providers.h"
#include "assets.h"
#include "constants/responsive.h"
#include "locale/app_translator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int measureMs = 1200;

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The start of the frame in flight (0: none). On the offscreen path the whole frame runs on the GUI thread; with
// OpenGL the render thread synchronises, renders and presents while the GUI thread may already take the next
// update request, which then waits: a frame is timed from the first request after the last presentation.
class FrameStart : public QObject {
public:
    explicit FrameStart(std::atomic<qint64> *start)
        : m_start(start)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            qint64 none = 0;
            m_start->compare_exchange_strong(none, nowNs());
        }
        return false;
    }

private:
    std::atomic<qint64> *m_start;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool floor = qstrcmp(argv[1], "floor") == 0;
    // Offscreen has no GPU: Qt Quick's software renderer there; on a window system the renderer users get.
    if (QGuiApplication::platformName() == u"offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(u"Material"_s);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQuickWindow window;
    window.resize(1180, 760);

    QQmlComponent component(&engine);
    if (floor) {
        component.setData("import QtQuick\nimport QtQuick.Controls.Material\nPage {\n"
                          "  Rectangle { width: 100; height: 100; color: 'teal'\n"
                          "    NumberAnimation on x { from: 0; to: 1000; duration: 1200; running: true } } }",
                          QUrl());
    } else {
        if (argc < 3)
            return 2;
        Assets::setRoot(QString::fromLocal8Bit(argv[2]));
        Responsive::instance()->update(1180, 760, 1);
        installImageProviders(engine);
        auto *translator = new AppTranslator(&engine);
        translator->setCurrentLocale(LocaleId::parse(u"en_GB"));
        QCoreApplication::installTranslator(translator);
        component.loadUrl(QUrl(u"qrc:/qt/qml/Zelvano/AppStarter.qml"_s));
    }
    auto *root = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{u"title"_s, u"Zelvano"_s}}));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    QObject::connect(&window, &QQuickWindow::widthChanged, root, [&] { root->setSize(window.size()); });
    window.show();

    std::mutex framesMutex;
    std::vector<double> frames;
    std::atomic<qint64> frameStartNs = 0;
    std::atomic_bool measuring = false;
    // A frame starts with the window's update request: animations advance, items polish, the scene
    // synchronises and renders; it ends when presented.
    FrameStart frameStart(&frameStartNs);
    window.installEventFilter(&frameStart);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            const qint64 start = frameStartNs.exchange(0);
            if (measuring && start != 0) {
                const std::lock_guard lock(framesMutex);
                frames.push_back(double(nowNs() - start) / 1e6);
            }
            // Keep drawing, as the animation does (asked on the GUI thread: this may be the render thread).
            QMetaObject::invokeMethod(
                &window, [&window] { window.update(); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);

    // Wait for the shell (it shows once its typefaces are in), then narrow the window: rail out, bar in.
    QElapsedTimer waited;
    waited.start();
    while (!floor && !findNamed(root, u"NavigationTransition"_s) && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTimer::singleShot(200, &window, [&] {
        measuring = true;
        if (!floor)
            window.resize(900, 760);
        QTimer::singleShot(measureMs, &app, &QCoreApplication::quit);
    });
    app.exec();
    measuring = false;
    const std::lock_guard lock(framesMutex);

    if (frames.empty())
        return 1;
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p95 = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
    std::printf("%.3f %.3f %zu\n", median, p95, frames.size());
    return 0;
}
