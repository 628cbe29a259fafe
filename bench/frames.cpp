// Frame times while the Material shell changes from rail to bottom bar, drawn by the software renderer at
// 1180 × 760, against the floor: an empty Qt Quick Material window animating a rectangle for as long.
// Prints "median p95" of the time each frame takes to synchronise and render, in ms.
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
#include <cstdio>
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

class FrameStart : public QObject {
public:
    explicit FrameStart(QElapsedTimer *timer)
        : m_timer(timer)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            m_timer->start();
        return false;
    }

private:
    QElapsedTimer *m_timer;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool floor = qstrcmp(argv[1], "floor") == 0;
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

    std::vector<double> frames;
    QElapsedTimer frameTimer;
    bool measuring = false;
    // A frame starts with the window's update request: animations advance, items polish, the scene
    // synchronises and renders, all on this thread.
    FrameStart frameStart(&frameTimer);
    window.installEventFilter(&frameStart);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (measuring)
                frames.push_back(frameTimer.nsecsElapsed() / 1e6);
            window.update(); // keep drawing, as the animation does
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

    if (frames.empty())
        return 1;
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    const double p95 = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
    std::printf("%.3f %.3f %zu\n", median, p95, frames.size());
    return 0;
}
