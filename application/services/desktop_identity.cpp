#include "services/desktop_identity.h"

#include "app_info.h"
#include "assets.h"
#include "icon_tile.h"
#include "logging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <tavrin/printable.h>

using namespace Qt::StringLiterals;

namespace DesktopIdentity {

void applyNames()
{
    QCoreApplication::setApplicationName(AppInfo::productName());
    QCoreApplication::setOrganizationName(AppInfo::organizationName());
    QGuiApplication::setDesktopFileName(AppInfo::appId());
}

namespace {

// The tiles at windowIconSizes, none when the logo cannot be read. Images only, so any thread may draw them.
QList<QImage> windowIconTiles(const QString &assetsRoot)
{
    QImageReader reader(Assets::filePathIn(assetsRoot, u"assets/images/logo.png"_s));
    const QImage logo = reader.read();
    if (logo.isNull()) {
        qCWarning(lcStartup).noquote() << "Cannot read the window icon" << tavrin::printable(reader.fileName()) << "-"
                                       << Assets::readProblem(reader);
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

QIcon windowIcon(const Assets &assets)
{
    return iconOf(windowIconTiles(assets.root()));
}

WindowIconDrawing::WindowIconDrawing(const Assets &assets)
    : m_tiles(std::async(std::launch::async, [root = assets.root()] { return windowIconTiles(root); }))
{}

WindowIconDrawing::~WindowIconDrawing() = default;

void WindowIconDrawing::apply()
{
    if (!m_tiles.valid())
        return;
    if (const QList<QImage> tiles = m_tiles.get(); !tiles.isEmpty())
        QGuiApplication::setWindowIcon(iconOf(tiles));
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
