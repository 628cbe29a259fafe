/*
 * Paints whole settings: a shop front, a shop interior, a greenhouse, a table and a tiered flower
 * stand. Each lays itself out in fractions of the rectangle it is given and works from back to
 * front, so later shapes hide the cut ends of earlier ones, and the order of the calls is part of
 * the picture. Random variation comes from the caller's generator, and each bouquet gets a
 * generator split from it for its own details. Several helpers leave pen and brush changed, while
 * the public functions save and restore the painter.
 */
#include "places.h"

#include "flora.h"
#include "paint_kit.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace painter {
namespace {

// The area is first filled with a light mortar tone, which stays visible because each brick is
// drawn 0.14 row heights smaller than its cell. A row height of 20 gives cells 54 wide, joints of
// 2.8 and a shift of 27 on odd rows. rowHeight must be above zero, or the loop never ends.
void paintBricks(QPainter &p, const QRectF &area, qreal rowHeight, const QColor &brick, Prng &rng)
{
    p.fillRect(area, brighten(brick, 0.45));
    const qreal brickWidth = rowHeight * 2.7;
    const qreal gap = rowHeight * 0.14;
    int row = 0;
    for (qreal y = area.top(); y < area.bottom(); y += rowHeight, ++row) {
        const qreal offset = (row % 2) * brickWidth / 2;
        // Odd rows start half a brick before the left edge, and the last brick may pass the right
        // one; intersected() trims both to the area.
        for (qreal x = area.left() - offset; x < area.right(); x += brickWidth)
            p.fillRect(QRectF(x + gap / 2, y + gap / 2, brickWidth - gap, rowHeight - gap).intersected(area),
                       jitter(brick, rng, 0.09));
    }
}

// The planter box is painted last, over the leaf bases, which start a fifth of its height below
// its rim.
void paintGeraniums(QPainter &p, const QRectF &box, Prng &rng)
{
    for (int i = 0; i < 14; ++i) {
        const QPointF base(rng.range(box.left(), box.right()), box.top() + box.height() * 0.2);
        // Angle and length are drawn in statements of their own because C++ leaves the evaluation
        // order of function arguments open; two draws inside one call could swap between compilers
        // and change the picture.
        const qreal angle = rng.range(-180, 0);
        const qreal length = box.height() * rng.range(0.8, 1.3);
        paintLeaf(p, base, angle, length, box.height() * 0.35, jitter(palette::leaf, rng, 0.15));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Keeps bloom centres a box height away from either end, so the box must be wider than
        // twice its height. Petals reach at most 0.35 + 0.16 = 0.51 box heights from the centre
        // and so stay within its width.
        const qreal x = rng.range(box.left() + box.height(), box.right() - box.height());
        const QPointF centre(x, box.top() - box.height() * rng.range(0.3, 0.9));
        const QColor bloom = rng.pick(QList<QColor>{QColor(0xD2323A), QColor(0xE65C7B), palette::darkRed});
        for (int k = 0; k < 9; ++k) {
            p.setBrush(jitter(bloom, rng, 0.15));
            const qreal size = box.height() * 0.16;
            const qreal angle = rng.range(0, 360);
            p.drawEllipse(centre + polar(angle, box.height() * rng.range(0, 0.35)), size, size);
        }
    }
    fillVertical(p, box, QColor(0x7A5236), QColor(0x5A3A26));
}

void paintUpperWindow(QPainter &p, const QRectF &r, Prng &rng)
{
    // Widened to the left, right and top only, as the sill closes the bottom.
    p.fillRect(r.adjusted(-r.width() * 0.06, -r.width() * 0.06, r.width() * 0.06, 0), QColor(0xE9E2D4));
    const QRectF glass = r.adjusted(r.width() * 0.07, r.width() * 0.07, -r.width() * 0.07, 0);
    QLinearGradient gradient(glass.topLeft(), glass.bottomRight());
    gradient.setColorAt(0, QColor(0x5E6E78));
    gradient.setColorAt(0.45, QColor(0x9DB0B8));
    gradient.setColorAt(0.55, QColor(0x53636E));
    gradient.setColorAt(1, QColor(0x3E4B55));
    p.fillRect(glass, gradient);
    p.fillRect(QRectF(glass.center().x() - r.width() * 0.03, glass.top(), r.width() * 0.06, glass.height()),
               QColor(0xF4F0E6));
    p.fillRect(QRectF(glass.left(), glass.center().y(), glass.width(), r.width() * 0.05), QColor(0xF4F0E6));
    const QRectF sill(r.left() - r.width() * 0.1, r.bottom(), r.width() * 1.2, r.width() * 0.07);
    fillVertical(p, sill, QColor(0xEDE7DA), QColor(0xB9B1A2));
    paintGeraniums(p, QRectF(r.left(), sill.bottom(), r.width(), r.width() * 0.16), rng);
}

// The view through a shop window: shelves and bouquets, softened as glass and distance do.
QImage windowDisplay(QSize size, Prng &rng)
{
    // The view gets an image of its own because blur works on a whole image and must not soften
    // the frame and wall around it.
    QImage image = newCanvas(size, QColor(0xE8C892));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    const qreal w = area.width();
    const qreal h = area.height();
    fillVertical(p, area, QColor(0xF6DDB0), QColor(0xA7794F));
    paintGlow(p, QPointF(w * 0.5, 0), h * 0.7, withAlpha(QColor(0xFFF1C8), 0.8));
    for (const qreal y : {0.34, 0.6}) {
        const qreal shelfY = h * y;
        p.fillRect(QRectF(0, shelfY, w, h * 0.025), palette::woodDark);
        // One jug for each 0.24h of width, rounded down but at least two: a 600 by 300 view gets
        // 600 / 72, so 8.
        const int count = std::max(2, static_cast<int>(w / (h * 0.24)));
        for (int i = 0; i < count; ++i) {
            const qreal x = w * (i + 0.5) / count + rng.range(-h * 0.03, h * 0.03);
            // The bouquet draws its details from local alone, and only its scheme from rng, so a
            // change in how many draws a bouquet takes leaves the rest of the scene as it was. The
            // other bouquet loops do the same.
            Prng local = rng.split();
            const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Jug, local);
            // The point lies about 1.15 radii above the shelf (0.075 / 0.065), the same ratio as
            // for the jugs in paintShopInterior (0.052 / 0.045); change offset and radius
            // together.
            paintBouquetInHolder(p, QPointF(x, shelfY - h * 0.075), h * 0.065, style, local);
        }
    }
    const int count = std::max(2, static_cast<int>(w / (h * 0.3)));
    for (int i = 0; i < count; ++i) {
        Prng local = rng.split();
        const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Bucket, local);
        paintBouquetInHolder(p, QPointF(w * (i + 0.5) / count, h * 0.86), h * 0.12, style, local);
    }
    // The painter has to let go of the image before blur changes its pixels.
    p.end();
    blur(image, 3);
    return image;
}

void paintGlassReflection(QPainter &p, const QRectF &glass)
{
    p.save();
    p.setClipRect(glass);
    p.setPen(Qt::NoPen);
    const qreal w = glass.width();
    const qreal h = glass.height();
    // Each streak is given by start, width and opacity, the first two as fractions of the glass
    // width, and leans right by 0.9 of the height. On 400 by 200 glass the first runs from 40..112
    // at the bottom to 220..292 at the top. Streaks can pass the right edge, hence the clip.
    for (const auto &[start, width, alpha] : {std::tuple{0.1, 0.18, 0.2}, std::tuple{0.45, 0.08, 0.14}}) {
        QPolygonF streak;
        streak << QPointF(glass.left() + w * start, glass.bottom())
               << QPointF(glass.left() + w * (start + width), glass.bottom())
               << QPointF(glass.left() + w * (start + width) + h * 0.9, glass.top())
               << QPointF(glass.left() + w * start + h * 0.9, glass.top());
        p.setBrush(withAlpha(Qt::white, alpha));
        p.drawPolygon(streak);
    }
    QLinearGradient sky(glass.topLeft(), glass.bottomLeft());
    sky.setColorAt(0, withAlpha(QColor(0xDDE8F0), 0.35));
    sky.setColorAt(0.4, withAlpha(QColor(0xDDE8F0), 0.0));
    p.fillRect(glass, sky);
    p.restore();
}

// Builds the window from the inside out: view, reflection, frame, bars. The view is rendered at
// the glass size rounded to whole units, and the frame, stroked centred on the glass edge, covers
// the seam. panes counts the fields side by side, so 1 gives no upright bar, only the crossbar at
// a fifth of the height.
void paintFramedWindow(QPainter &p, const QRectF &glass, const QColor &frame, qreal frameWidth, int panes, Prng &rng)
{
    p.drawImage(glass.topLeft(), windowDisplay(glass.size().toSize(), rng));
    paintGlassReflection(p, glass);
    p.setPen(QPen(frame, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(glass);
    p.setPen(QPen(frame, frameWidth * 0.6));
    for (int i = 1; i < panes; ++i) {
        const qreal x = glass.left() + glass.width() * i / panes;
        p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    }
    p.drawLine(QPointF(glass.left(), glass.top() + glass.height() * 0.2),
               QPointF(glass.right(), glass.top() + glass.height() * 0.2));
}

// The awning widens by 2% of its width on each side towards the bottom, so each stripe is a
// slanted band ending in a half-round scallop that hangs below `bottom`.
void paintAwning(QPainter &p, qreal left, qreal right, qreal top, qreal bottom, const QColor &colour)
{
    const qreal flare = (right - left) * 0.02;
    // Stripes are about 0.55 of the drop wide, and at least eight. A width of 1408 with a drop of
    // 100 gives 1408 / 55, so 25 stripes, and scallops with a radius of 1464.32 / 50, about 29.
    const int stripes = std::max(8, static_cast<int>((right - left) / ((bottom - top) * 0.55)));
    const qreal scallop = (right - left + 2 * flare) / stripes / 2;
    QPainterPath shape;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stripes; ++i) {
        const qreal t0 = static_cast<qreal>(i) / stripes;
        const qreal t1 = static_cast<qreal>(i + 1) / stripes;
        const qreal bottomLeft = left - flare + (right - left + 2 * flare) * t0;
        const qreal bottomRight = left - flare + (right - left + 2 * flare) * t1;
        QPainterPath band;
        band.moveTo(left + (right - left) * t0, top);
        band.lineTo(left + (right - left) * t1, top);
        band.lineTo(bottomRight, bottom);
        // The box is centred on `bottom`, so the arc starts exactly at the band's lower right
        // corner. The negative sweep runs clockwise, through the lowest point to the left corner;
        // a positive one would curve up into the band.
        band.arcTo(QRectF(bottomLeft, bottom - scallop, bottomRight - bottomLeft, 2 * scallop), 0, -180);
        band.closeSubpath();
        p.fillPath(band, i % 2 ? palette::cream : colour);
        shape.addPath(band);
    }
    // One gradient over the joined bands shades the awning as a single cloth; it ends at bottom +
    // scallop to reach the scallop tips.
    QLinearGradient shade(0, top, 0, bottom + scallop);
    shade.setColorAt(0, withAlpha(palette::shadowTone, 0.35));
    shade.setColorAt(0.7, withAlpha(palette::shadowTone, 0.0));
    shade.setColorAt(1, withAlpha(palette::shadowTone, 0.12));
    shape.setFillRule(Qt::WindingFill);
    p.fillPath(shape, shade);
}

// Rows grow by 22% towards the viewer, which gives the ground its depth. For an area 100 high they
// are 7, 8.54, 10.4 and so on; seven rows end near 96, so an eighth is started and runs past the
// bottom. Unlike the bricks, slabs are drawn whole and may reach beyond the area.
void paintPavement(QPainter &p, const QRectF &area, Prng &rng)
{
    p.fillRect(area, QColor(0x8E867A));
    qreal y = area.top();
    qreal rowHeight = area.height() * 0.07;
    int row = 0;
    while (y < area.bottom()) {
        const qreal width = rowHeight * 2.3;
        const qreal offset = (row % 2) * width / 2;
        const qreal gap = rowHeight * 0.1;
        for (qreal x = area.left() - offset; x < area.right(); x += width)
            p.fillRect(QRectF(x + gap / 2, y + gap / 2, width - gap, rowHeight - gap),
                       jitter(QColor(0xC4BAAB), rng, 0.08));
        y += rowHeight;
        rowHeight *= 1.22;
        ++row;
    }
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, withAlpha(palette::shadowTone, 0.35));
    shade.setColorAt(0.25, withAlpha(palette::shadowTone, 0.0));
    p.fillRect(area, shade);
}

void paintPotPlant(QPainter &p, QPointF base, qreal size, Prng &rng)
{
    QPolygonF pot;
    pot << base + QPointF(-size * 0.45, -size * 0.7) << base + QPointF(size * 0.45, -size * 0.7)
        << base + QPointF(size * 0.33, 0) << base + QPointF(-size * 0.33, 0);
    for (int i = 0; i < 16; ++i) {
        const QPointF stem = base + QPointF(rng.range(-size * 0.2, size * 0.2), -size * 0.65);
        const qreal angle = rng.range(-170, -10);
        const qreal length = size * rng.range(0.6, 1.1);
        paintLeaf(p, stem, angle, length, size * 0.2, jitter(palette::leaf, rng, 0.15));
    }
    QLinearGradient clay(pot.boundingRect().topLeft(), pot.boundingRect().topRight());
    clay.setColorAt(0, QColor(0x9C5536));
    clay.setColorAt(0.35, QColor(0xD98B62));
    clay.setColorAt(1, QColor(0x8A4A2E));
    p.setPen(Qt::NoPen);
    p.setBrush(clay);
    p.drawPolygon(pot);
}

} // namespace

// Most sizes derive from the height, while the width decides how many windows, panes and stripes
// fit. style.groundAt and style.doorAt are fractions of the height and the width.
void paintShopFront(QPainter &p, const QRectF &area, const ShopFrontStyle &style, const QPainterPath &wordmark,
                    Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal x0 = area.left();
    const qreal y0 = area.top();
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal groundY = y0 + h * style.groundAt;
    const QRectF facade(x0, y0, w, groundY - y0);
    if (style.isBrick) {
        paintBricks(p, facade, h * 0.027, style.facade, rng);
    } else {
        fillVertical(p, facade, brighten(style.facade, 0.1), deepen(style.facade, 0.08));
        p.setPen(QPen(withAlpha(deepen(style.facade, 0.2), 0.25), h * 0.002));
        for (qreal y = y0 + h * 0.06; y < groundY; y += h * 0.06)
            p.drawLine(QPointF(x0, y), QPointF(x0 + w, y));
    }

    // Upper floor.
    const int upperCount = std::max(2, qRound(w / (h * 0.55)));
    // Windows sit in the middle of equal shares of the width: 1600 by 1000 gives 2.9, rounded to
    // 3, with centres at 1/6, 1/2 and 5/6.
    for (int i = 0; i < upperCount; ++i) {
        const qreal cx = x0 + w * (i + 0.5) / upperCount;
        // The window starts 0.06h above the area, so the picture's top cuts it. It ends at 0.1h;
        // sill and planter add 0.014h and 0.032h, which keeps them above the sign board at 0.165h.
        paintUpperWindow(p, QRectF(cx - h * 0.1, y0 - h * 0.06, h * 0.2, h * 0.16), rng);
    }

    // Shop windows and door.
    const qreal windowTop = y0 + h * 0.39;
    const qreal windowBottom = groundY - h * 0.08;
    const qreal doorWidth = h * 0.2;
    const qreal doorLeft = x0 + w * style.doorAt - doorWidth / 2;
    const qreal frameWidth = h * 0.014;
    const QRectF leftWindow(x0 + w * 0.06, windowTop, doorLeft - w * 0.02 - (x0 + w * 0.06), windowBottom - windowTop);
    const QRectF rightWindow(doorLeft + doorWidth + w * 0.02, windowTop,
                             x0 + w * 0.94 - (doorLeft + doorWidth + w * 0.02), windowBottom - windowTop);
    for (const QRectF &window : {leftWindow, rightWindow}) {
        // A door near the side can leave a sliver or even a negative width, and such windows are
        // left out. With w = 1600, h = 1000 and doorAt = 0.1, the left one would be 60 - 32 - 96 =
        // -68 wide.
        if (window.width() > h * 0.1)
            paintFramedWindow(p, window, style.frame, frameWidth, std::max(1, qRound(window.width() / (h * 0.45))),
                              rng);
    }
    const QRectF door(doorLeft, windowTop - h * 0.01, doorWidth, groundY - windowTop - h * 0.005);
    p.fillRect(door.adjusted(-frameWidth, -frameWidth, frameWidth, 0), deepen(style.frame, 0.1));
    const QRectF doorGlass(door.left() + frameWidth, door.top() + frameWidth, door.width() - 2 * frameWidth,
                           door.height() * 0.58);
    paintFramedWindow(p, doorGlass, style.frame, frameWidth * 0.7, 1, rng);
    QRectF panel(door.left() + door.width() * 0.18, doorGlass.bottom() + door.height() * 0.06, door.width() * 0.64,
                 door.height() * 0.26);
    p.setPen(QPen(brighten(style.frame, 0.15), frameWidth * 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9A44C));
    p.drawRoundedRect(QRectF(door.right() - door.width() * 0.2, doorGlass.bottom() + door.height() * 0.02,
                             door.width() * 0.06, door.height() * 0.12),
                      door.width() * 0.03, door.width() * 0.03);

    // Stone plinth under the windows.
    const QRectF plinth(x0, windowBottom + frameWidth / 2, w, groundY - windowBottom - frameWidth / 2);
    // The plinth is painted in two parts, left and right of the door, because one strip across the
    // front would cover the door's foot.
    for (const QRectF &part : {QRectF(plinth.left(), plinth.top(), door.left() - plinth.left(), plinth.height()),
                               QRectF(door.right(), plinth.top(), plinth.right() - door.right(), plinth.height())})
        fillVertical(p, part, QColor(0xB4ADA1), QColor(0x7F786E));

    // Sign board with the wordmark, and the awning below it.
    const QRectF sign(x0 + w * 0.08, y0 + h * 0.165, w * 0.84, h * 0.105);
    fillVertical(p, sign, brighten(palette::darkRed, 0.08), deepen(palette::darkRed, 0.2));
    p.setPen(QPen(palette::olive, h * 0.005));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sign.adjusted(h * 0.008, h * 0.008, -h * 0.008, -h * 0.008));
    // An empty path has a bounding box of zero size, and the scale below divides by it.
    if (!wordmark.isEmpty()) {
        const QRectF box = wordmark.boundingRect();
        // The smaller ratio wins, so the wordmark keeps its proportions and fits both ways. On a
        // sign of 1344 by 105, a 400 by 100 path gives 0.735 by height and 2.688 by width, so
        // 0.735 is used.
        const qreal scale = std::min(sign.height() * 0.7 / box.height(), sign.width() * 0.8 / box.width());
        QTransform fit;
        // QTransform applies the latest call to a point first: the path moves to the origin, is
        // scaled there, and then goes to its centred place on the sign.
        fit.translate(sign.center().x() - box.width() * scale / 2, sign.center().y() - box.height() * scale / 2);
        fit.scale(scale, scale);
        fit.translate(-box.left(), -box.top());
        const QPainterPath placed = fit.map(wordmark);
        p.setPen(Qt::NoPen);
        p.fillPath(placed.translated(h * 0.003, h * 0.003), withAlpha(palette::shadowTone, 0.4));
        p.fillPath(placed, palette::cream);
    }
    // Painted after the windows because the scallops hang below 0.385h, over the window tops at
    // 0.39h.
    paintAwning(p, x0 + w * 0.06, x0 + w * 0.94, y0 + h * 0.285, y0 + h * 0.385, style.awning);

    // Shade under the awning.
    QLinearGradient underAwning(0, y0 + h * 0.39, 0, y0 + h * 0.5);
    underAwning.setColorAt(0, withAlpha(palette::shadowTone, 0.35));
    underAwning.setColorAt(1, withAlpha(palette::shadowTone, 0));
    p.fillRect(QRectF(x0 + w * 0.05, y0 + h * 0.39, w * 0.9, h * 0.11), underAwning);

    paintPavement(p, QRectF(x0, groundY, w, area.bottom() - groundY), rng);
    // Needs the pavement beneath it, as its foot is 0.02h below the ground line. The pot's rim is
    // 0.09h to either side, so it stops 0.04h short of the door.
    paintPotPlant(p, QPointF(door.left() - h * 0.13, groundY + h * 0.02), h * 0.2, rng);
    p.restore();
}

// Wall, window, wainscot and shelves come first, then lamps, floor and the buckets standing on it.
// The floor starts at 0.8h, and the wainscot's height is measured up from there.
void paintShopInterior(QPainter &p, const QRectF &area, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal x0 = area.left();
    const qreal y0 = area.top();
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal floorY = y0 + h * 0.8;
    fillVertical(p, QRectF(x0, y0, w, floorY - y0), QColor(0xF0E3CE), QColor(0xDCC8AA));

    // A tall window with the garden behind it.
    const QRectF window(x0 + w * 0.06, y0 + h * 0.08, w * 0.24, h * 0.46);
    // Painted before the window, so that only the halo around it stays visible on the wall.
    paintGlow(p, window.center(), window.height() * 0.9, withAlpha(QColor(0xFFF4D8), 0.8));
    fillVertical(p, window, QColor(0xF8FBF0), QColor(0xCFE0B0));
    p.save();
    p.setClipRect(window);
    paintBokeh(p, window, rng, 18, {withAlpha(palette::leafSoft, 0.6), withAlpha(palette::leaf, 0.5)}, h * 0.03,
               h * 0.09);
    p.restore();
    p.setPen(QPen(QColor(0xF6F2EA), h * 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.top() + window.height() * 0.35),
               QPointF(window.right(), window.top() + window.height() * 0.35));

    // Wainscot of painted boards.
    const QRectF wainscot(x0, floorY - h * 0.25, w, h * 0.25);
    fillVertical(p, wainscot, QColor(0x9BB09A), QColor(0x7A9079));
    p.setPen(QPen(withAlpha(deepen(QColor(0x7A9079), 0.3), 0.6), h * 0.003));
    for (qreal x = x0; x < x0 + w; x += w * 0.028)
        p.drawLine(QPointF(x, wainscot.top()), QPointF(x, wainscot.bottom()));
    p.fillRect(QRectF(x0, wainscot.top() - h * 0.012, w, h * 0.016), QColor(0xE9E4D6));

    // Shelves with pots, jars and small bouquets.
    for (const qreal shelf : {0.3, 0.5}) {
        const qreal y = y0 + h * shelf;
        const QRectF board(x0 + w * 0.4, y, w * 0.56, h * 0.018);
        paintShadow(p, QPointF(board.center().x(), board.bottom() + h * 0.01), board.width() * 0.55, h * 0.02, 0.35);
        const int count = 6;
        for (int i = 0; i < count; ++i) {
            const QPointF base(board.left() + board.width() * (i + 0.5) / count, y);
            if (i % 2 == 0) {
                paintPotPlant(p, base, h * 0.1, rng);
            } else {
                Prng local = rng.split();
                const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Jug, local);
                paintBouquetInHolder(p, base - QPointF(0, h * 0.052), h * 0.045, style, local);
            }
        }
        // The board comes after its pots and jugs, covering whatever reaches below the shelf line,
        // while its shadow comes before them.
        fillVertical(p, board, palette::wood, palette::woodDark);
    }

    // Pendant lamps.
    for (const qreal at : {0.3, 0.55, 0.8}) {
        const QPointF shade(x0 + w * at, y0 + h * 0.14);
        p.setPen(QPen(QColor(0x3A3230), h * 0.003));
        p.drawLine(QPointF(shade.x(), y0), shade);
        paintGlow(p, shade + QPointF(0, h * 0.06), h * 0.28, withAlpha(QColor(0xFFE6B0), 0.55));
        QPainterPath dome;
        dome.moveTo(shade + QPointF(-h * 0.06, h * 0.05));
        dome.cubicTo(shade + QPointF(-h * 0.06, -h * 0.02), shade + QPointF(h * 0.06, -h * 0.02),
                     shade + QPointF(h * 0.06, h * 0.05));
        dome.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(dome, palette::oliveDeep);
        p.setBrush(QColor(0xFFF3D0));
        p.drawEllipse(shade + QPointF(0, h * 0.05), h * 0.05, h * 0.01);
    }

    // Floor boards running towards the back.
    fillVertical(p, QRectF(x0, floorY, w, area.bottom() - floorY), QColor(0xB48E66), QColor(0x85603F));
    p.setPen(QPen(withAlpha(palette::woodDark, 0.5), h * 0.003));
    // Lines stand 0.08w apart at the front and 0.048w at the back, so they converge upwards. At
    // the back, reaching the corners takes more than ten lines on each side (0.5 / 0.048); 14 go
    // past them, to 0.672w from the middle.
    for (int i = -14; i <= 14; ++i) {
        const qreal bottomX = x0 + w / 2 + i * w * 0.08;
        const qreal topX = x0 + w / 2 + i * w * 0.08 * 0.6;
        p.drawLine(QPointF(topX, floorY), QPointF(bottomX, area.bottom()));
    }

    // Buckets of flowers along the wall.
    const int buckets = 7;
    for (int i = 0; i < buckets; ++i) {
        Prng local = rng.split();
        const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Bucket, local);
        const qreal r = h * 0.085;
        // Subtracting 0.92 radii puts the bucket's foot 0.03h below the floor line.
        // paintFlowerStand uses the same factor, so keep the two in step.
        paintBouquetInHolder(p, QPointF(x0 + w * (i + 0.5) / buckets, floorY + h * 0.03 - 0.92 * r), r, style, local);
    }
    paintBokeh(p, area, rng, 14, {withAlpha(QColor(0xFFF1CC), 0.35), withAlpha(QColor(0xFFFFFF), 0.25)}, h * 0.02,
               h * 0.06);
    p.restore();
}

// Glass, trees and glazing bars form the background down to the bench at 0.62h; baskets, plants
// and bench go over it, and a last layer of light discs lies over everything.
void paintGreenhouse(QPainter &p, const QRectF &area, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal x0 = area.left();
    const qreal y0 = area.top();
    const qreal w = area.width();
    const qreal h = area.height();
    fillVertical(p, area, QColor(0xF6F8EE), QColor(0xD5E2C2));
    // Trees beyond the glass.
    paintBokeh(p, QRectF(x0, y0 + h * 0.1, w, h * 0.4), rng, 26,
               {withAlpha(palette::leafSoft, 0.45), withAlpha(palette::leaf, 0.3), withAlpha(palette::sage, 0.4)},
               h * 0.06, h * 0.16);
    // Glazing bars.
    p.setPen(QPen(withAlpha(QColor(0xFFFFFF), 0.85), w * 0.006));
    for (qreal x = x0 + w * 0.05; x < x0 + w; x += w * 0.13)
        p.drawLine(QPointF(x, y0), QPointF(x, y0 + h * 0.62));
    for (const qreal y : {0.12, 0.38})
        p.drawLine(QPointF(x0, y0 + h * y), QPointF(x0 + w, y0 + h * y));
    // Hanging baskets with trailing greenery.
    for (const qreal at : {0.18, 0.5, 0.83}) {
        const QPointF basket(x0 + w * at, y0 + h * 0.2);
        p.setPen(QPen(QColor(0x6B5B4B), h * 0.003));
        p.drawLine(QPointF(basket.x(), y0), basket);
        // Angles from 30 to 150 point downwards, so the greenery trails. The basket is painted
        // afterwards and covers the start of the leaves.
        for (int i = 0; i < 18; ++i) {
            const QPointF stem = basket + QPointF(rng.range(-h * 0.05, h * 0.05), 0);
            const qreal angle = rng.range(30, 150);
            const qreal length = h * rng.range(0.06, 0.14);
            paintLeaf(p, stem, angle, length, h * 0.018, jitter(palette::leaf, rng, 0.2));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8E6A48));
        // Starting at 180 degrees and sweeping 180 anticlockwise takes the lower half of the
        // ellipse, a bowl with a flat top.
        p.drawChord(QRectF(basket.x() - h * 0.06, basket.y() - h * 0.04, h * 0.12, h * 0.09), 180 * 16, 180 * 16);
    }
    // Potting bench full of plants.
    const qreal benchY = y0 + h * 0.62;
    for (int i = 0; i < 9; ++i) {
        const QPointF base(x0 + w * (i + 0.5) / 9 + rng.range(-w * 0.02, w * 0.02), benchY);
        paintPotPlant(p, base, h * rng.range(0.1, 0.16), rng);
    }
    for (int i = 0; i < 6; ++i) {
        Prng local = rng.split();
        const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Bucket, local);
        paintBouquet(p, QPointF(x0 + w * (i + 0.5) / 6, benchY - h * 0.04), h * 0.07, style, local);
    }
    // The board and the front below it are painted after the plants, hiding stems and leaves that
    // reach below the bench line.
    fillVertical(p, QRectF(x0, benchY, w, h * 0.03), palette::wood, palette::woodDark);
    fillVertical(p, QRectF(x0, benchY + h * 0.03, w, area.bottom() - benchY - h * 0.03), QColor(0x9AA58A),
                 QColor(0x6F7A62));
    paintBokeh(p, area, rng, 20, {withAlpha(QColor(0xFFFFFF), 0.4), withAlpha(QColor(0xFFF6D8), 0.35)}, h * 0.015,
               h * 0.05);
    p.restore();
}

// `top` is the surface as seen in perspective: its full width is the front edge, and the back edge
// is 4% shorter at each end. The front board hangs below it, so the table takes up top.height() +
// frontHeight.
void paintTable(QPainter &p, const QRectF &top, qreal frontHeight, const QColor &wood)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = top.width() * 0.04;
    QPolygonF surface;
    surface << QPointF(top.left() + inset, top.top()) << QPointF(top.right() - inset, top.top()) << top.bottomRight()
            << top.bottomLeft();
    QLinearGradient gradient(top.topLeft(), top.bottomLeft());
    gradient.setColorAt(0, deepen(wood, 0.12));
    gradient.setColorAt(0.5, brighten(wood, 0.08));
    gradient.setColorAt(1, wood);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPolygon(surface);
    // Grain.
    p.setPen(QPen(withAlpha(deepen(wood, 0.3), 0.25), top.height() * 0.006));
    for (int i = 1; i < 9; ++i) {
        const qreal t = static_cast<qreal>(i) / 9;
        const qreal y = top.top() + top.height() * t;
        // Follows the slanted sides: with an inset of 40, the line a third of the way down stops
        // 26.7 short of the full width at each end.
        const qreal edge = inset * (1 - t);
        p.drawLine(QPointF(top.left() + edge, y), QPointF(top.right() - edge, y));
    }
    const QRectF front(top.left(), top.bottom(), top.width(), frontHeight);
    fillVertical(p, front, deepen(wood, 0.25), deepen(wood, 0.45));
    p.setPen(QPen(brighten(wood, 0.35), top.height() * 0.012));
    p.drawLine(top.bottomLeft(), top.bottomRight());
    p.restore();
}

void paintFlowerStand(QPainter &p, const QRectF &area, int tiers, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Solves the stand's height for the bucket radius: 2.9 radii for one tier plus 0.9 for each
    // further one. Three tiers in a height of 470 give 470 / 4.7 = 100. tiers has to be at least
    // 1.
    const qreal r = area.height() / (2.9 + 0.9 * (tiers - 1));
    const qreal step = 0.9 * r;
    const qreal spacing = 1.25 * r;
    // Tier 0 is the rearmost and highest, so each later tier is painted in front of the one
    // before.
    for (int tier = 0; tier < tiers; ++tier) {
        const int rise = tiers - 1 - tier;
        const qreal baseY = area.bottom() - rise * step;
        // The front tier stands on the ground and needs no box. The other boxes are one step high
        // and end where the next tier's begins.
        if (rise > 0) {
            const QRectF box(area.left(), baseY, area.width(), step);
            fillVertical(p, box, palette::wood, deepen(palette::wood, 0.3));
            p.fillRect(QRectF(box.left(), box.top(), box.width(), step * 0.08), brighten(palette::wood, 0.25));
        }
        const qreal offset = (tier % 2) * spacing / 2;
        // Odd tiers are shifted by half a spacing, which is taken off the usable width. With r =
        // 100 and a width of 1000, even tiers hold 962.5 / 125 and odd ones 900 / 125, so 7 each;
        // a narrow stand still gets one.
        const int count = std::max(1, static_cast<int>((area.width() - offset - spacing * 0.3) / spacing));
        for (int i = 0; i < count; ++i) {
            Prng local = rng.split();
            const BouquetStyle style = bouquetStyle(rng.below(bouquetSchemeCount), Holder::Bucket, local);
            const QPointF neck(area.left() + offset + spacing * (i + 0.5) + rng.range(-0.1, 0.1) * r, baseY - 0.92 * r);
            paintBouquetInHolder(p, neck, r * rng.range(0.9, 1.0), style, local);
        }
    }
    p.restore();
}

} // namespace painter
