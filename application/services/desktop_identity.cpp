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
#include <QQuickWindow>
#include <QThreadPool>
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

/// Draws the window icon on a thread of its own once the window has presented its first frame, then gives it to the
/// application. It belongs to the window, and waits for the drawing when the window goes: the program may end
/// right after its first frame, and a thread still drawing then would outlive what it reads.
class WindowIconDrawing : public QObject {
public:
    WindowIconDrawing(QQuickWindow &window, QString assetsRoot)
        : QObject(&window)
        , m_assetsRoot(std::move(assetsRoot))
    {
        m_pool.setMaxThreadCount(1);
        // Queued: the render thread presents the frame, the GUI thread hands the drawing out. Once: a second frame
        // can be swapped before the first call arrives.
        connect(&window, &QQuickWindow::frameSwapped, this, &WindowIconDrawing::start,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    ~WindowIconDrawing() override
    {
        // The icon posted meanwhile goes with this object.
        m_pool.waitForDone();
    }

private:
    void start()
    {
        m_pool.start([this] {
            const QList<QImage> tiles = windowIconTiles(m_assetsRoot);
            if (!tiles.isEmpty())
                QMetaObject::invokeMethod(
                    this, [tiles] { QGuiApplication::setWindowIcon(iconOf(tiles)); }, Qt::QueuedConnection);
        });
    }

    const QString m_assetsRoot;
    QThreadPool m_pool;
};

} // namespace

QIcon windowIcon(const Assets &assets)
{
    return iconOf(windowIconTiles(assets.root()));
}

void setWindowIconAfterFirstFrame(QQuickWindow &window, const Assets &assets)
{
    new WindowIconDrawing(window, assets.root());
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
