// zelvano_icons: renders the desktop icons from the app's logo tile, and writes the scalable one from the logo's
// SVG.
//   zelvano_icons LOGO.png LOGO.svg HICOLOR_FOLDER ICON_NAME SIZE...
// writes HICOLOR_FOLDER/<SIZE>x<SIZE>/apps/ICON_NAME.png for each size: the logo on a rounded tile with a
// small margin, as desktop icons are drawn; and HICOLOR_FOLDER/scalable/apps/ICON_NAME.svg: the flower mark of the
// logo's SVG (the word mark's first, square part) on the same tile in the brand's olive.
#include "icon_tile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool writeIcon(const QImage &logo, int size, const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && renderIconTile(logo, size).save(path, "PNG");
}

// The flower mark of the word mark: the outlines that start in its first square (the SVG is the mark, 48 high,
// then the name from x = 64 on). Empty when the file is not such an SVG.
QString flowerMark(const QByteArray &svg)
{
    static const QRegularExpression height(uR"re(viewBox="0 0 [0-9.]+ ([0-9.]+)")re"_s);
    static const QRegularExpression path(uR"re(<path [^>]*\bd="([^"]+)")re"_s);
    static const QRegularExpression start(uR"re(^M\s*(-?[0-9.]+))re"_s);
    const QString text = QString::fromUtf8(svg);
    const QRegularExpressionMatch box = height.match(text);
    const QRegularExpressionMatch outline = path.match(text);
    if (!box.hasMatch() || !outline.hasMatch())
        return {};
    const double side = box.captured(1).toDouble();
    QString mark;
    const QString data = outline.captured(1);
    for (qsizetype from = data.indexOf(u'M'); from >= 0;) {
        const qsizetype next = data.indexOf(u'M', from + 1);
        const QString piece = data.mid(from, next < 0 ? -1 : next - from);
        if (const QRegularExpressionMatch x = start.match(piece); x.hasMatch() && x.captured(1).toDouble() < side)
            mark += piece;
        from = next;
    }
    return mark;
}

// The tile as renderIconTile draws it, in a 48 × 48 view box: the margin a sixteenth, the corners 0.22 of the tile.
QByteArray scalableIcon(const QString &mark)
{
    const QString svg = uR"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="48" height="48">
<defs>
<linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#CBCF5A"/><stop offset="0.55" stop-color="#A7AB1D"/><stop offset="1" stop-color="#7E8214"/>
</linearGradient>
</defs>
<rect x="3" y="3" width="42" height="42" rx="9.24" fill="url(#tile)"/>
<path fill="#FBF3DA" fill-rule="evenodd" transform="translate(24 24) scale(0.67) translate(-24 -24)" d="%1"/>
</svg>
)svg"_s.arg(mark);
    return svg.toUtf8();
}

bool writeScalableIcon(const QString &logoSvg, const QString &path)
{
    QFile source(logoSvg);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QString mark = flowerMark(source.readAll());
    if (mark.isEmpty())
        return false;
    QFile icon(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && icon.open(QIODevice::WriteOnly) &&
           icon.write(scalableIcon(mark)) > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fputs("usage: zelvano_icons LOGO.png LOGO.svg HICOLOR_FOLDER ICON_NAME SIZE...\n", stderr);
        return 2;
    }
    const QImage logo(QString::fromLocal8Bit(argv[1]));
    if (logo.isNull() || logo.width() != logo.height()) {
        std::fprintf(stderr, "zelvano_icons: %s is not a square image\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);
    const QString scalable = folder + u"/scalable/apps/"_s + name + u".svg"_s;
    if (!writeScalableIcon(QString::fromLocal8Bit(argv[2]), scalable)) {
        std::fprintf(stderr, "zelvano_icons: cannot write %s from the logo's SVG %s\n", qPrintable(scalable), argv[2]);
        return 1;
    }
    for (int i = 5; i < argc; ++i) {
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
