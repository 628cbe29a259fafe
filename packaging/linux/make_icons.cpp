// zelvano_icons: renders the desktop icons from the app's logo tile.
//   zelvano_icons LOGO.png HICOLOR_FOLDER ICON_NAME SIZE...
// writes HICOLOR_FOLDER/<SIZE>x<SIZE>/apps/ICON_NAME.png for each size: the logo on a rounded tile with a
// small margin, as desktop icons are drawn.
#include "icon_tile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool writeIcon(const QImage &logo, int size, const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && renderIconTile(logo, size).save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fputs("usage: zelvano_icons LOGO.png HICOLOR_FOLDER ICON_NAME SIZE...\n", stderr);
        return 2;
    }
    const QImage logo(QString::fromLocal8Bit(argv[1]));
    if (logo.isNull() || logo.width() != logo.height()) {
        std::fprintf(stderr, "zelvano_icons: %s is not a square image\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const QString sizeText = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // Scaling the tile up would only blur it.
        if (!ok || size < 16 || size > logo.width()) {
            std::fprintf(stderr, "zelvano_icons: bad icon size %s (16 to %d)\n", argv[i], logo.width());
            return 2;
        }
        const QString path = folder + u'/' + sizeText + u'x' + sizeText + u"/apps/"_s + name + u".png"_s;
        if (!writeIcon(logo, size, path)) {
            std::fprintf(stderr, "zelvano_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
