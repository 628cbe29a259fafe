// zelvano_icons: renders the desktop icons from the app's logo tile.
//   zelvano_icons LOGO.png HICOLOR_FOLDER ICON_NAME SIZE...
// writes HICOLOR_FOLDER/<SIZE>x<SIZE>/apps/ICON_NAME.png for each size: the logo on a rounded tile with a
// small margin, as desktop icons are drawn.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool writeIcon(const QImage &logo, int size, const QString &path)
{
    // The margin and the corner radius follow the usual proportions of a square application icon.
    const qreal margin = size / 16.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal radius = tile.width() * 0.22;
    const QImage scaled = logo.scaled(tile.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QBrush brush(scaled);
        brush.setTransform(QTransform::fromTranslate(tile.left(), tile.top()));
        painter.setBrush(brush);
        painter.drawRoundedRect(tile, radius, radius);
    }
    return QDir().mkpath(QFileInfo(path).absolutePath()) && icon.save(path, "PNG");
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
