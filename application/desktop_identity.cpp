#include "desktop_identity.h"

#include "app_info.h"
#include "assets.h"
#include "icon_tile.h"
#include "logging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QQuickWindow>
#include <QThreadPool>
#include <memory>

using namespace Qt::StringLiterals;

namespace DesktopIdentity {

QString organizationName()
{
    return u"Stichting Zelvano"_s;
}

void applyNames()
{
    QCoreApplication::setApplicationName(AppInfo::productName());
    QCoreApplication::setOrganizationName(organizationName());
    QGuiApplication::setDesktopFileName(AppInfo::appId());
}

namespace {

// The tiles at windowIconSizes, none when the logo cannot be read. Images only, so any thread may draw them.
QList<QImage> windowIconTiles()
{
    QImageReader reader(Assets::filePath(u"assets/images/logo.png"_s));
    const QImage logo = reader.read();
    if (logo.isNull()) {
        qCWarning(lcStartup).noquote() << "Cannot read the window icon" << reader.fileName() << "-"
                                       << reader.errorString();
        return {};
    }
    QList<QImage> tiles;
    for (const int size : windowIconSizes)
        tiles.append(renderIconTile(logo, size));
    return tiles;
}

// Pixmaps belong to the GUI thread: the icon is made there.
QIcon iconOf(const QList<QImage> &tiles)
{
    QIcon icon;
    for (const QImage &tile : tiles)
        icon.addPixmap(QPixmap::fromImage(tile));
    return icon;
}

} // namespace

QIcon windowIcon()
{
    return iconOf(windowIconTiles());
}

void setWindowIconAfterFirstFrame(QQuickWindow &window)
{
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    // Queued: the render thread presents the frame, the GUI thread hands the drawing out.
    *firstFrame = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [firstFrame] {
            QObject::disconnect(*firstFrame);
            // The application waits for the global pool before it goes, so it is there when the tiles are.
            QThreadPool::globalInstance()->start([] {
                const QList<QImage> tiles = windowIconTiles();
                if (!tiles.isEmpty())
                    QMetaObject::invokeMethod(
                        qApp, [tiles] { QGuiApplication::setWindowIcon(iconOf(tiles)); }, Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
}

} // namespace DesktopIdentity

namespace {

// Runs when the library is loaded into the running application (or, in a test, when the application is made):
// before the engine shows the window, whose desktop identity is fixed when it is created.
void applyDesktopNames()
{
    DesktopIdentity::applyNames();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(applyDesktopNames)
