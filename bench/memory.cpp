// Resident memory after visiting the four content screens and the About page at 1400 × 900, against the
// floor: an empty Qt Quick Material window of the same size. The gallery can be given more entries than the
// app's twenty (its list repeated), or distinct photographs from an asset folder GALLERY, to see what each
// photograph costs.
// Prints the resident set size in KiB once everything has been shown, every photograph has arrived and the window
// has been still for a second: the app's window, set up as the engine sets up its own (tavrin::setUpWindow), then
// hands the heap's free pages back; the floor's plain window waits as long.
// Usage: bench_memory floor | app ASSET_ROOT [GALLERY_ENTRIES [GALLERY]]
#include "app/screens/app_screen2/components/app_screen2_images.h"
#include "app/shared/image_providers.h"
#include "app_session.h"
#include "assets.h"
#include "gallery.h"
#include "locale/app_translator.h"
#include "resident_memory.h"
#include "responsive.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>
#include <tavrin/background_work.h>
#include <tavrin/memory_release.h>
#include <tavrin/window_setup.h>

using namespace Qt::StringLiterals;

namespace {

/// Lets the window draw until every image under it has arrived (at most ten seconds), then a little more.
void settle(QQuickWindow &window)
{
    tavrin::waitForBackgroundWork(window, 10000);
    for (int frame = 0; frame < 5; ++frame)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Lets the window stay still until `done` holds, at most `limitMs`.
template<typename Done> void stayStill(int limitMs, Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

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
    window.resize(1400, 900);
    // The app's window as the engine sets it up; the floor's is a plain one.
    tavrin::MemoryRelease *release = floor ? nullptr : tavrin::setUpWindow(window);
    window.show();

    auto show = [&](const QByteArray &qml, const QVariantMap &properties = {}) -> QQuickItem * {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(u"qrc:/qt/qml/ZelvanoBench/scene.qml"_s));
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        settle(window);
        return item;
    };

    if (floor) {
        if (!show("import QtQuick\nimport QtQuick.Controls.Material\nPage {}\n"))
            return 1;
        stayStill(tavrin::MemoryRelease::defaultStillMs, [] { return false; });
        std::printf("%ld\n", residentMemoryKiB());
        return 0;
    }
    if (argc < 3)
        return 2;
    SessionOptions options;
    options.assetsRoot = QString::fromLocal8Bit(argv[2]);
    auto *session = new AppSession(std::move(options), &engine);
    const int entries = argc > 3 ? QByteArray(argv[3]).toInt() : 20;
    session->responsive().update(1400, 900, 1);
    installImageProviders(engine, session->assets().root());
    auto *translator = new AppTranslator(&engine);
    translator->setCurrentLocale(LocaleId::parse(u"en_GB"));
    QCoreApplication::installTranslator(translator);

    bool released = false;
    QObject::connect(release, &tavrin::MemoryRelease::released, &window, [&released] { released = true; });

    QStringList gallery;
    if (argc > 4)
        gallery = galleryPaths(QString::fromLocal8Bit(argv[4]), entries);
    while (gallery.size() < entries)
        gallery += AppScreen2Images::allImagePaths();
    gallery.resize(entries);

    // Each screen in turn, as the shell shows them: the one before is gone when the next comes.
    delete show("import Zelvano\nAppScreen1 {}\n");
    delete show("import QtQuick\nimport Zelvano\n"
                "ContentPage { id: page; property var gallery: []\n"
                "  Screen2Content { anchors.fill: parent; images: page.gallery } }\n",
                {{u"gallery"_s, gallery}});
    delete show("import Zelvano\nAppScreen3 {}\n");
    QQuickItem *company = show("import Zelvano\nCupertinoStackView { initialItem: AppScreen4 {} }\n");
    if (!company)
        return 1;
    // The About page, opened as its button opens it.
    QObject *about = company->findChild<QObject *>(u"aboutLink"_s);
    if (!about || !QMetaObject::invokeMethod(about, "tap"))
        return 1;
    settle(window);
    released = false;
    stayStill(10 * tavrin::MemoryRelease::defaultStillMs, [&released] { return released; });
    if (!released) {
        std::fprintf(stderr, "the window did not come to rest\n");
        return 1;
    }
    std::printf("%ld\n", residentMemoryKiB());
    return 0;
}
