// Frame times (offscreen: the software renderer; on a window system: OpenGL) of
// - app: the Material shell changing from rail to bottom bar at 1180 × 760, against the floor: an empty Qt Quick
//   Material window animating a rectangle for as long;
// - scroll: the showroom with ENTRIES photographs of the asset folder GALLERY (Zelvano_Boeket_001.jpg onwards)
//   scrolled from top to end at a steady 3000 px/s at 1400 × 900;
// - resize: the showroom or Home (or the floor's empty window), the window resized every 16 ms from 1500 to 600
//   wide and back over 2 s;
// - still: the showroom or Home (or the floor's empty window) at WIDTHxHEIGHT, drawn again every frame while nothing
//   changes, once every image has arrived.
// Prints "median p95 count longest" of the time from each frame's update request to its presentation, in ms; resize
// adds the number of frames in which a photograph drawn in the frame before was empty.
// - click: at 900 × 760 (bottom bar), each of the twelve changes between the four screens, from a press on the
//   destination to the first frame that shows the new screen with every image in the window drawn: prints
//   "median p95 count longest" of those times.
// - open: prints the time in ms from asking for the showroom (ENTRIES photographs) to its first frame.
// Usage: bench_frames floor | app ASSET_ROOT | scroll ASSET_ROOT GALLERY ENTRIES | open ASSET_ROOT GALLERY ENTRIES
//        | resize ASSET_ROOT showroom|home|empty | still ASSET_ROOT showroom|home|empty WIDTHxHEIGHT | click ASSET_ROOT
#include "app/screens/app_screen2/components/app_screen2_images.h"
#include "app/shared/image_providers.h"
#include "app_session.h"
#include "assets.h"
#include "gallery.h"
#include "locale/app_translator.h"
#include "responsive.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <tavrin/background_work.h>
#include <tavrin/window_setup.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int measureMs = 1200;
constexpr double scrollPxPerS = 3000;
constexpr int resizeMs = 2000;
constexpr int resizeStepMs = 16;

// The showroom as the shell shows it, in the content screens' page frame.
const char *showroomQml = "import QtQuick\nimport Zelvano\n"
                          "ContentPage { id: page; property var gallery: []\n"
                          "  Screen2Content { anchors.fill: parent; images: page.gallery } }\n";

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

// A photograph waiting for its turn to ask for its picture (PhotoTurn) has no source yet, and is not drawn either.
bool waitingForTurn(const QQuickItem &image)
{
    return image.property("waitingForTurn").toBool();
}

/// The frames in which a photograph drawn in the frame before shows empty. A photograph is an item with a `path`
/// (Photo); it is drawn when an image of it (itself or one inside it) has its picture. Qt Quick 6.4 lets go of an
/// image's picture as soon as it starts loading another (a new decoding size): the node drawn before stays only as
/// long as the image keeps its size, and goes with the next change of size.
class BlankPhotos {
public:
    /// Looks at the photographs under `root` that lie in `window` for the frame about to be drawn.
    void look(QQuickItem *root, const QRectF &window)
    {
        QSet<QString> drawn;
        QSet<QString> empty;
        visit(root, window, drawn, empty);
        for (const QString &path : std::as_const(empty)) {
            if (m_drawn.contains(path) && !drawn.contains(path)) {
                ++m_frames;
                break;
            }
        }
        m_drawn = drawn;
    }
    [[nodiscard]] int frames() const { return m_frames; }

private:
    // Whether an image shows a picture in this frame, and notes what it shows for the next.
    bool imageDrawn(QQuickItem *image)
    {
        if (!image->isVisible() || image->opacity() <= 0)
            return false;
        const int status = image->property("status").toInt();
        const QSizeF size = image->size();
        auto &last = m_imageSizes[image];
        // 1 Ready; 2 Loading, which still shows the node drawn before while the size stays.
        const bool drawn = status == 1 || (status == 2 && last.isValid() && last == size);
        last = drawn ? size : QSizeF();
        return drawn;
    }
    bool anyImageDrawn(QQuickItem *item)
    {
        bool drawn = item->inherits("QQuickImageBase") && imageDrawn(item);
        for (QQuickItem *child : item->childItems())
            drawn = anyImageDrawn(child) || drawn;
        return drawn;
    }
    void visit(QQuickItem *item, const QRectF &window, QSet<QString> &drawn, QSet<QString> &empty)
    {
        if (!item->isVisible())
            return;
        const QString path = item->property("path").toString();
        if (!path.isEmpty()) {
            if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(window))
                (anyImageDrawn(item) ? drawn : empty).insert(path);
            return;
        }
        for (QQuickItem *child : item->childItems())
            visit(child, window, drawn, empty);
    }

    QHash<QQuickItem *, QSizeF> m_imageSizes;
    QSet<QString> m_drawn;
    int m_frames = 0;
};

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
    const QByteArray mode = argv[1];
    // The resize floor: the empty Material window resized the same way.
    // The resize and still floors: the empty Material window resized or redrawn the same way.
    const bool floor =
        mode == "floor" || ((mode == "resize" || mode == "still") && argc > 3 && qstrcmp(argv[3], "empty") == 0);
    const bool gallery = mode == "scroll" || mode == "open";
    const bool shell = mode == "app" || mode == "click";
    // Offscreen has no GPU: Qt Quick's software renderer there; on a window system the renderer users get.
    if (QGuiApplication::platformName() == u"offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(u"Material"_s);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQuickWindow window;
    QSize size = mode == "app"      ? QSize(1180, 760)
                 : mode == "click"  ? QSize(900, 760)
                 : mode == "resize" ? QSize(1500, 900)
                                    : QSize(1400, 900);
    if (mode == "still") {
        const QList<QByteArray> given = argc > 4 ? QByteArray(argv[4]).split('x') : QList<QByteArray>();
        if (given.size() != 2 || given[0].toInt() <= 0 || given[1].toInt() <= 0)
            return 2;
        size = QSize(given[0].toInt(), given[1].toInt());
    }
    window.resize(size);
    // The app's window as the engine sets it up; the floor's is a plain one.
    if (!floor)
        tavrin::setUpWindow(window);

    QQmlComponent component(&engine);
    if (floor && mode == "still") {
        component.setData("import QtQuick\nimport QtQuick.Controls.Material\nPage {}\n", QUrl());
    } else if (floor) {
        component.setData("import QtQuick\nimport QtQuick.Controls.Material\nPage {\n"
                          "  Rectangle { width: 100; height: 100; color: 'teal'\n"
                          "    NumberAnimation on x { from: 0; to: 1000; duration: 1200; running: true } } }",
                          QUrl());
    } else {
        if (argc < (gallery ? 5 : mode == "resize" || mode == "still" ? 4 : 3))
            return 2;
        SessionOptions options;
        options.assetsRoot = QString::fromLocal8Bit(argv[2]);
        new AppSession(std::move(options), &engine);
        AppSession::of(&engine).responsive().update(size.width(), size.height(), 1);
        installImageProviders(engine, AppSession::of(&engine).assets().root());
        auto *translator = new AppTranslator(&engine);
        translator->setCurrentLocale(LocaleId::parse(u"en_GB"));
        QCoreApplication::installTranslator(translator);
        if (shell)
            component.loadUrl(QUrl(u"qrc:/qt/qml/Zelvano/AppStarter.qml"_s));
        else if (gallery || qstrcmp(argv[3], "showroom") == 0)
            component.setData(showroomQml, QUrl(u"qrc:/qt/qml/ZelvanoBench/scene.qml"_s));
        else
            component.setData("import Zelvano\nAppScreen1 {}\n", QUrl(u"qrc:/qt/qml/ZelvanoBench/scene.qml"_s));
    }
    QVariantMap properties{{u"title"_s, u"Zelvano"_s}};
    if (gallery)
        properties = {{u"gallery"_s, galleryPaths(QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt())}};
    else if ((mode == "resize" || mode == "still") && qstrcmp(argv[3], "showroom") == 0)
        properties = {{u"gallery"_s, AppScreen2Images::allImagePaths()}};
    else if ((mode == "resize" || mode == "still") && !floor)
        properties.clear();
    QElapsedTimer opening;
    if (mode == "open") {
        // The window first shows an empty page, as the shell does before the showroom is selected.
        window.show();
        tavrin::waitForBackgroundWork(window, 10000);
        opening.start();
    }
    auto *root = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    QObject::connect(&window, &QQuickWindow::widthChanged, root, [&] {
        root->setSize(window.size());
        if (!floor)
            AppSession::of(&engine).responsive().update(window.width(), window.height(), 1);
    });
    if (mode == "open") {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        // Presentation may come from the render thread: the time is taken there.
        std::atomic<qint64> shownNs = 0;
        const qint64 startNs = nowNs() - opening.nsecsElapsed();
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                qint64 none = 0;
                shownNs.compare_exchange_strong(none, nowNs());
            },
            Qt::DirectConnection);
        window.update();
        app.exec();
        std::printf("%.3f\n", double(shownNs - startNs) / 1e6);
        return 0;
    }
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
    while (shell && !findNamed(root, u"NavigationTransition"_s) && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (mode == "click") {
        // Every change between the four screens: a press on the destination in the bottom bar to the first
        // frame that shows the new screen complete.
        std::atomic_bool ready = false;
        std::atomic<qint64> doneNs = 0;
        QString target;
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [&] {
                // The GUI thread waits while the scene synchronises, so its items can be read here.
                const QQuickItem *screen = target.isEmpty() ? nullptr : findNamed(root, target);
                ready = screen && screen->isVisible() &&
                        tavrin::imagesShown(*screen, QRectF(QPointF(), window.size()), waitingForTurn);
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                qint64 none = 0;
                if (ready)
                    doneNs.compare_exchange_strong(none, nowNs());
                QMetaObject::invokeMethod(
                    &window, [&window] { window.update(); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        auto go = [&](int index) -> double {
            QQuickItem *destination = findNamed(root, u"barDestination"_s + QString::number(index));
            if (!destination) {
                std::fprintf(stderr, "no destination %d in the bottom bar\n", index);
                return -1;
            }
            const QPointF at = destination->mapToScene(QPointF(destination->width() / 2, destination->height() / 2));
            tavrin::waitForBackgroundWork(window, 10000);
            ready = false;
            doneNs = 0;
            target = u"AppScreen"_s + QString::number(index + 1);
            const qint64 startNs = nowNs();
            QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&window, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {});
            QCoreApplication::sendEvent(&window, &release);
            window.update();
            QElapsedTimer waiting;
            waiting.start();
            while (doneNs == 0 && waiting.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (doneNs == 0)
                std::fprintf(stderr, "screen %d not shown complete within 10 s\n", index + 1);
            return doneNs == 0 ? -1 : double(doneNs - startNs) / 1e6;
        };
        // The bottom bar slides in once the shell has laid out at this width; a second more lets the start's
        // background work (typefaces, the first screen's images) finish before the first press.
        QElapsedTimer barWait;
        barWait.start();
        for (QQuickItem *bar = nullptr; barWait.elapsed() < 10000;
             QCoreApplication::processEvents(QEventLoop::AllEvents, 20)) {
            bar = findNamed(root, u"NavBar"_s);
            if (bar && bar->isVisible() && bar->mapToScene(QPointF(0, bar->height())).y() <= window.height() &&
                barWait.elapsed() > 1000)
                break;
        }
        int current = 0;
        for (int from = 0; from < 4; ++from) {
            for (int to = 0; to < 4; ++to) {
                if (to == from)
                    continue;
                if (current != from && go(from) < 0)
                    return 1;
                const double ms = go(to);
                if (ms < 0)
                    return 1;
                std::fprintf(stderr, "screen %d to %d: %.1f ms\n", from + 1, to + 1, ms);
                frames.push_back(ms);
                current = to;
            }
        }
        std::sort(frames.begin(), frames.end());
        std::printf("%.3f %.3f %zu %.3f\n", frames[frames.size() / 2],
                    frames[std::min(frames.size() - 1, frames.size() * 95 / 100)], frames.size(), frames.back());
        return 0;
    }
    if (!floor && mode != "app")
        tavrin::waitForBackgroundWork(window, 10000);
    QPropertyAnimation scrolling;
    QTimer resizing;
    // The photographs of each frame, looked at while the GUI thread waits for the scene to be synchronised.
    std::optional<BlankPhotos> blanks;
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&] {
            if (blanks && measuring)
                blanks->look(root, QRectF(QPointF(), window.size()));
        },
        Qt::DirectConnection);
    QElapsedTimer resized;
    if (mode == "scroll") {
        QQuickItem *content = findNamed(root, u"Screen2Content"_s);
        if (!content)
            return 1;
        const double end = content->property("contentHeight").toDouble() - content->height();
        scrolling.setTargetObject(content);
        scrolling.setPropertyName("contentY");
        scrolling.setStartValue(0.0);
        scrolling.setEndValue(std::max(0.0, end));
        scrolling.setDuration(std::max(1, int(end / scrollPxPerS * 1000)));
        QObject::connect(&scrolling, &QPropertyAnimation::finished, &app, &QCoreApplication::quit);
    }
    // From 1500 wide to 600 and back: a triangle over resizeMs, one step every resizeStepMs.
    resizing.setInterval(resizeStepMs);
    QObject::connect(&resizing, &QTimer::timeout, &window, [&] {
        const double t = std::min(1.0, double(resized.elapsed()) / resizeMs);
        window.resize(int(1500 - 900 * (1 - std::abs(1 - 2 * t))), 900);
        if (t >= 1)
            app.quit();
    });
    QTimer::singleShot(200, &window, [&] {
        measuring = true;
        if (mode == "app") {
            window.resize(900, 760);
        } else if (mode == "scroll") {
            scrolling.start();
            return;
        } else if (mode == "resize") {
            blanks.emplace();
            resized.start();
            resizing.start();
            return;
        }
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
    std::printf("%.3f %.3f %zu %.3f", median, p95, frames.size(), frames.back());
    if (blanks)
        std::printf(" %d", blanks->frames());
    std::printf("\n");
    return 0;
}
