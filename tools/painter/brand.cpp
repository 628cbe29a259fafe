/*
 * Builds one flower mark in two forms, a plain outline and a shaded painting, and sets it beside
 * lettering for a wordmark, on a logo tile and on a badge. Both forms use the same petal builder
 * and petal constants, so a change to those moves the SVG and the images together. Text is handled
 * as glyph outlines taken at one fixed size and scaled into place, so a typeface has to be loaded
 * before the wordmark or the badge can be built.
 */
#include "brand.h"

#include "paint_kit.h"
#include "palette.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace painter {
namespace {

constexpr qreal outlineSize = 200; // pixel size the glyph outlines are taken at, before scaling

// The petal is built pointing up (towards -y) and then turned clockwise by `angle` degrees about
// the origin. The curves stay inside their control points: with the factors 1.3 and 1.15 the
// widest spot is about 0.92 of halfWidth, so 0.34 gives roughly 0.31 on each side.
QPainterPath markPetal(qreal inner, qreal outer, qreal halfWidth, qreal angle)
{
    const qreal length = outer - inner;
    QPainterPath petal;
    petal.moveTo(0, -inner);
    petal.cubicTo(halfWidth * 1.3, -(inner + length * 0.3), halfWidth * 1.15, -outer, 0, -outer);
    petal.cubicTo(-halfWidth * 1.15, -outer, -halfWidth * 1.3, -(inner + length * 0.3), 0, -inner);
    petal.closeSubpath();
    return QTransform().rotate(angle).map(petal);
}

constexpr int petalCount = 6;
constexpr qreal petalInner = 0.3;
constexpr qreal petalHalfWidth = 0.34;
constexpr qreal heartRadius = 0.19;

// Glyph outlines of `text` laid out on a baseline at y = 0, `tracking` added between letters.
QPainterPath textOutline(const QRawFont &font, const QString &text, qreal tracking)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i] + QPointF(tracking, 0);
    }
    return path;
}

// Scales `path` by `scale` and moves its left edge to `left` and its baseline (y = 0) to `baseline`.
QPainterPath placed(const QPainterPath &path, qreal scale, qreal left, qreal baseline)
{
    // A point goes through these steps in reverse order of the calls: left edge to 0, then scale,
    // then move. With scale 0.5 and left 56, a path starting at x = 14 goes from 14 to 0, stays at
    // 0 and ends at 56.
    QTransform transform;
    transform.translate(left, baseline);
    transform.scale(scale, scale);
    transform.translate(-path.boundingRect().left(), 0);
    return transform.map(path);
}

// Writes at most two decimals: 12.50 becomes 12.5 and 100.00 becomes 100, since the trimming of
// zeros stops at the point. A tiny negative such as -0.001 is first written as -0.00, trims to -0
// and comes out as 0.
QString svgNumber(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString svgPathData(const QPainterPath &path)
{
    QString data;
    const auto point = [](const QPainterPath::Element &e) -> QString {
        return svgNumber(e.x) + QLatin1Char(' ') + svgNumber(e.y);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                data += QLatin1Char('Z');
            data += QLatin1Char('M') + point(element);
            break;
        case QPainterPath::LineToElement:
            data += QLatin1Char('L') + point(element);
            break;
        case QPainterPath::CurveToElement:
            // A curve is stored as three elements in a row, the first control point here and the
            // second control point and end point in the next two, so the index then skips those.
            data += QLatin1Char('C') + point(element) + QLatin1Char(' ') + point(path.elementAt(i + 1)) +
                    QLatin1Char(' ') + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!data.isEmpty())
        data += QLatin1Char('Z');
    return data;
}

} // namespace

std::optional<Typeface> loadTypeface(const QString &fontDirectory)
{
    QStringList directories{QStringLiteral("/usr/share/fonts/truetype/dejavu"), QStringLiteral("/usr/share/fonts/TTF"),
                            QStringLiteral("/usr/share/fonts/dejavu-sans-fonts"),
                            QStringLiteral("/usr/share/fonts/dejavu"), QStringLiteral("/usr/local/share/fonts")};
    // A given directory replaces the list, so there is no falling back to the system places when
    // it lacks the fonts.
    if (!fontDirectory.isEmpty())
        directories = {fontDirectory};
    for (const QString &directory : directories) {
        const QDir dir(directory);
        const QString regular = dir.filePath(QStringLiteral("DejaVuSans.ttf"));
        const QString bold = dir.filePath(QStringLiteral("DejaVuSans-Bold.ttf"));
        // Both weights must come from the same directory; one that lacks either file, or whose
        // files fail to load below, is passed over for the next.
        if (!QFileInfo::exists(regular) || !QFileInfo::exists(bold))
            continue;
        Typeface typeface{QRawFont(regular, outlineSize, QFont::PreferNoHinting),
                          QRawFont(bold, outlineSize, QFont::PreferNoHinting)};
        if (typeface.regular.isValid() && typeface.bold.isValid())
            return typeface;
    }
    return std::nullopt;
}

MarkColours markOnLight()
{
    // The initialiser is positional: petal, petalDeep, petalLight, heart, centre. Reordering the
    // struct's fields would recolour both variants without a compile error.
    return {palette::olive, palette::oliveDeep, palette::oliveLight, palette::darkRed, palette::cream};
}

MarkColours markOnOlive()
{
    return {QColor(0xFBF3DA), QColor(0xE6D7A8), QColor(0xFFFDF5), palette::darkRed, palette::olive};
}

QPainterPath flowerMarkOutline()
{
    // Petals start at 0.3 and the disc ends at 0.19, and neighbouring petals do not touch. That
    // matters because a QPainterPath fills odd-even by default, so overlapping shapes would cut
    // holes in each other.
    QPainterPath outline;
    for (int i = 0; i < petalCount; ++i)
        outline.addPath(markPetal(petalInner, 1.0, petalHalfWidth, i * 360.0 / petalCount));
    outline.addEllipse(QPointF(0, 0), heartRadius, heartRadius);
    return outline;
}

void paintFlowerMark(QPainter &p, QPointF centre, qreal radius, const MarkColours &colours)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.scale(radius, radius);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < petalCount; ++i) {
        const qreal angle = i * 360.0 / petalCount;
        // The gradient is centred on the mark, and the path is rotated rather than the painter, so
        // the same shading holds for each petal.
        QRadialGradient gradient(QPointF(0, 0), 1.0);
        gradient.setColorAt(petalInner, colours.petalDeep);
        gradient.setColorAt(0.62, colours.petal);
        gradient.setColorAt(1.0, colours.petalLight);
        p.setBrush(gradient);
        p.drawPath(markPetal(petalInner, 1.0, petalHalfWidth, angle));
        // A lighter vein down each petal.
        p.setBrush(withAlpha(colours.petalLight, 0.45));
        p.drawPath(markPetal(petalInner + 0.12, 0.9, petalHalfWidth * 0.22, angle));
    }
    QRadialGradient heart(QPointF(0, 0), 0.52);
    heart.setColorAt(0.1, deepen(colours.heart, 0.25));
    heart.setColorAt(1.0, brighten(colours.heart, 0.18));
    p.setBrush(heart);
    p.drawEllipse(QPointF(0, 0), 0.24, 0.24);
    // Six short petals turned by half a step (30, 90, 150 degrees and so on) fill the gaps between
    // the outer ones and reach 0.52, where the heart gradient ends.
    for (int i = 0; i < petalCount; ++i)
        p.drawPath(markPetal(0.1, 0.52, 0.18, (i + 0.5) * 360.0 / petalCount));
    p.setBrush(colours.centre);
    p.drawEllipse(QPointF(0, 0), 0.15, 0.15);
    p.setBrush(colours.heart);
    for (int i = 0; i < petalCount; ++i)
        p.drawEllipse(polar(i * 60.0 - 90, 0.085), 0.028, 0.028);
    p.restore();
}

QPainterPath wordmarkOutline(const Typeface &typeface)
{
    constexpr qreal height = 48;
    constexpr qreal markRadius = 23.5;
    constexpr qreal textLeft = 2 * markRadius + 9;

    QPainterPath wordmark =
        QTransform().translate(markRadius + 0.5, height / 2).scale(markRadius, markRadius).map(flowerMarkOutline());

    // "Zelvano" in bold fills the lower line, "Stichting" sits above it, lightly spaced.
    const QPainterPath name = textOutline(typeface.bold, QStringLiteral("Zelvano"), outlineSize * 0.02);
    // Text above the baseline has negative y, so -top() is its height. Dividing by it makes the
    // name 31 units tall, from 16 down to its baseline at 47; the upper line likewise rises from
    // 13.5 to 1.
    const QPainterPath nameLine = placed(name, 31.0 / -name.boundingRect().top(), textLeft, 47);
    const QPainterPath foundation = textOutline(typeface.regular, QStringLiteral("Stichting"), outlineSize * 0.08);
    const QPainterPath foundationLine =
        placed(foundation, 12.5 / -foundation.boundingRect().top(), textLeft + 0.5, 13.5);
    wordmark.addPath(foundationLine);
    wordmark.addPath(nameLine);
    return wordmark;
}

QByteArray svgDocument(const QPainterPath &outline)
{
    const QRectF box = outline.boundingRect();
    // The view box starts at 0 0, so the outline has to lie in positive coordinates to be shown
    // whole. One unit is added at the right and the height is at least 48: bounds ending at 201.3
    // by 47.5 give 203 by 48.
    const int width = static_cast<int>(std::ceil(box.right() + 1));
    const int height = static_cast<int>(std::ceil(std::max<qreal>(box.bottom(), 48)));
    const QString size = QString::number(width) + QLatin1Char(' ') + QString::number(height);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ") + size +
                  QStringLiteral("\" width=\"") + QString::number(width) + QStringLiteral("\" height=\"") +
                  QString::number(height) + QStringLiteral("\">\n<path fill=\"#000\" fill-rule=\"") +
                  (outline.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero")) +
                  QStringLiteral("\" d=\"") + svgPathData(outline) + QStringLiteral("\"/>\n</svg>\n");
    return svg.toUtf8();
}

QImage flowerMarkImage()
{
    QImage image = newCanvas(QSize(600, 600), Qt::transparent);
    QPainter p(&image);
    paintFlowerMark(p, QPointF(300, 300), 286, markOnLight());
    return image;
}

QImage logoImage()
{
    const QRectF area(0, 0, 500, 500);
    QImage image = newCanvas(area.size().toSize(), palette::olive);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(area.topLeft(), area.bottomRight());
    tile.setColorAt(0, brighten(palette::olive, 0.18));
    tile.setColorAt(0.55, palette::olive);
    tile.setColorAt(1, deepen(palette::olive, 0.18));
    p.fillRect(area, tile);
    // Glow and shadow go over the tile but under the mark.
    paintGlow(p, QPointF(150, 120), 320, withAlpha(QColor(0xFFFBE8), 0.3));
    paintShadow(p, QPointF(262, 275), 200, 200, 0.3);
    paintFlowerMark(p, QPointF(250, 250), 188, markOnOlive());
    return image;
}

QImage poweredByBadge(const Typeface &typeface)
{
    const QSize size(360, 68);
    QImage image = newCanvas(size, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintFlowerMark(p, QPointF(34, 34), 31, markOnLight());

    const QPainterPath lead = textOutline(typeface.regular, QStringLiteral("powered by"), 0);
    const QPainterPath name = textOutline(typeface.bold, QStringLiteral("Zelvano"), outlineSize * 0.02);
    // Heights above the baseline: the name's ascenders 34 px, the lead-in about half of that.
    qreal nameScale = 34.0 / -name.boundingRect().top();
    qreal leadScale = nameScale * 0.5;
    const qreal gap = 10;
    const qreal left = 78;
    const qreal room = size.width() - left - 4;
    const qreal natural = lead.boundingRect().width() * leadScale + gap + name.boundingRect().width() * nameScale;
    // When the line is too wide, both texts shrink by one factor while the gap keeps its 10
    // pixels. With room at 278, a natural width of 300 gives 268 / 290, about 0.92, and the texts
    // then take 268 pixels.
    if (natural > room) {
        nameScale *= (room - gap) / (natural - gap);
        leadScale *= (room - gap) / (natural - gap);
    }
    const qreal baseline = 48;
    const QPainterPath leadLine = placed(lead, leadScale, left, baseline);
    const QPainterPath nameLine = placed(name, nameScale, leadLine.boundingRect().right() + gap, baseline);
    p.fillPath(leadLine, QColor(0x6F6A62));
    p.fillPath(nameLine, palette::darkRed);
    return image;
}

} // namespace painter
