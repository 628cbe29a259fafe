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

QIcon windowIcon(const Assets &assets)
{
    QImageReader reader(assets.filePath(u"assets/images/logo.png"_s));
    const QImage logo = reader.read();
    if (logo.isNull()) {
        qCWarning(lcStartup).noquote() << "Cannot read the window icon" << reader.fileName() << "-"
                                       << reader.errorString();
        return {};
    }
    QIcon icon;
    for (const int size : windowIconSizes)
        icon.addPixmap(QPixmap::fromImage(renderIconTile(logo, size)));
    return icon;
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
