/*
 * Paints flowers, foliage and bouquets from random draws. bouquetStyle turns a scheme number and a
 * holder into a style; paintBouquet places the heads and paints in layers from back to front, and
 * paintBouquetInHolder adds a shadow beneath and the vessel on top. The flower painters draw round
 * the origin, so paintFlowerHead first moves and turns the painter. The picture depends on the
 * order in which values are taken from the caller's Prng, so adding, dropping or moving one draw
 * changes what comes after it.
 */
#include "flora.h"

#include "paint_kit.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace painter {
namespace {

struct Scheme {
    QList<QColor> colours;
    QList<FlowerKind> kinds;
    QColor accent;
    QColor foliage;
};

// The table is built once, on the first call, and shared. Its order is what a scheme number means,
// so a row put in the middle renumbers those after it. With fewer rows than bouquetSchemeCount it
// still compiles and leaves entries with empty lists; with more it does not compile.
const std::array<Scheme, bouquetSchemeCount> &schemes()
{
    using K = FlowerKind;
    static const std::array<Scheme, bouquetSchemeCount> list{{
        // blush
        {{QColor(0xF4C2CF), QColor(0xE995AC), QColor(0xFFF4EE), QColor(0xF6D9C4)},
         {K::Rose, K::Peony, K::Ranunculus, K::Hydrangea},
         QColor(0xC9A3D9),
         palette::leaf},
        // the shop's own colours
        {{QColor(0xE3C84A), palette::darkRed, QColor(0xF6E9C8), QColor(0xB23A2A)},
         {K::Rose, K::Gerbera, K::Ranunculus, K::Daisy},
         palette::olive,
         palette::leafDeep},
        // sunny
        {{QColor(0xF5C542), QColor(0xEE8A3C), QColor(0xFFF8E8), QColor(0xF6B48F)},
         {K::Gerbera, K::Tulip, K::Daisy, K::Rose},
         QColor(0xF2D16B),
         palette::leaf},
        // romantic red
        {{QColor(0xB2263A), palette::darkRed, QColor(0xE8A0A8), QColor(0xFFF6F2)},
         {K::Rose, K::Anemone, K::Ranunculus},
         QColor(0xF4EEE8),
         palette::leafDeep},
        // cool lilac and blue
        {{QColor(0xB9A3D6), QColor(0x8FA8D8), QColor(0xFFFFFF), QColor(0xE3D3EE)},
         {K::Hydrangea, K::Anemone, K::Rose, K::Tulip},
         QColor(0x8B6CC0),
         palette::sage},
        // coral
        {{QColor(0xF08A6E), QColor(0xF6B8A0), QColor(0xFFE1C6), QColor(0xE9657A)},
         {K::Ranunculus, K::Tulip, K::Peony, K::Gerbera},
         QColor(0xF4D9A8),
         palette::leaf},
        // white and green
        {{QColor(0xFFFDF7), QColor(0xF3F0E2), QColor(0xE2ECC4), QColor(0xF6EBD9)},
         {K::Anemone, K::Rose, K::Hydrangea, K::Daisy},
         QColor(0xDDE6C0),
         palette::sage},
        // autumn
        {{QColor(0xC8642E), QColor(0xE3A542), palette::darkRed, QColor(0xE8D2A6)},
         {K::Gerbera, K::Rose, K::Ranunculus, K::Daisy},
         QColor(0xD9B36A),
         palette::leafDeep},
    }};
    return list;
}

// Size of a kind relative to a rose, multiplied into the head radius in placeHeads. With the base
// factor of 0.19 to 0.26 used there, a hydrangea comes to 0.26 to 0.35 of the bouquet's radius and
// a tulip to 0.15 to 0.21.
qreal kindScale(FlowerKind kind)
{
    switch (kind) {
    case FlowerKind::Hydrangea:
        return 1.35;
    case FlowerKind::Peony:
        return 1.2;
    case FlowerKind::Gerbera:
        return 1.05;
    case FlowerKind::Daisy:
        return 0.85;
    case FlowerKind::Anemone:
        return 0.95;
    case FlowerKind::Tulip:
        return 0.8;
    case FlowerKind::Ranunculus:
        return 0.9;
    case FlowerKind::Rose:
        break;
    }
    return 1.0;
}

// A petal lying along +x from `inner` to `outer`, round at the tip.
QPainterPath petalShape(qreal inner, qreal outer, qreal halfWidth)
{
    const qreal length = outer - inner;
    QPainterPath path;
    path.moveTo(inner, 0);
    path.cubicTo(inner + length * 0.2, -halfWidth * 1.3, outer + length * 0.02, -halfWidth * 1.1, outer, 0);
    path.cubicTo(outer + length * 0.02, halfWidth * 1.1, inner + length * 0.2, halfWidth * 1.3, inner, 0);
    path.closeSubpath();
    return path;
}

// Draws one petal shape `count` times by turning the painter, with a fresh angle, length and tip
// colour each time so that the ring does not look stamped. `phase` turns the whole ring, in
// degrees.
void petalRing(QPainter &p, int count, qreal inner, qreal outer, qreal halfWidth, qreal phase, const QColor &base,
               const QColor &tip, Prng &rng)
{
    const QPainterPath shape = petalShape(inner, outer, halfWidth);
    for (int i = 0; i < count; ++i) {
        p.save();
        p.rotate(phase + 360.0 * i / count + rng.range(-4, 4));
        // Scaling x from the origin changes a petal's reach but not its width. It also shifts the
        // inner end, by up to 5% outwards, which the seed disc painted afterwards covers.
        p.scale(rng.range(0.9, 1.05), 1.0);
        const QColor tipColour = jitter(tip, rng, 0.05);
        QLinearGradient gradient(inner, 0, outer, 0);
        gradient.setColorAt(0, base);
        gradient.setColorAt(0.7, tipColour);
        gradient.setColorAt(1, brighten(tipColour, 0.12));
        p.setPen(QPen(deepen(tip, 0.22), outer * 0.012));
        p.setBrush(gradient);
        p.drawPath(shape);
        p.restore();
    }
}

// The seed disc of daisies and gerberas, dotted on a sunflower spiral.
void seedDisc(QPainter &p, qreal radius, const QColor &colour, const QColor &dots)
{
    QRadialGradient gradient(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    gradient.setColorAt(0, brighten(colour, 0.25));
    gradient.setColorAt(1, deepen(colour, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    const int count = 34;
    p.setBrush(withAlpha(dots, 0.7));
    for (int i = 0; i < count; ++i) {
        // The square root spreads the dots evenly by area, and steps of about 137.5 degrees, the
        // golden angle, keep them from lining up in spokes. Dot 0 lies at 0.11 of the radius and
        // dot 33 at 0.89, so with a dot radius of 0.07 they stay inside the disc.
        const qreal t = (i + 0.5) / count;
        p.drawEllipse(polar(i * 137.508, radius * 0.9 * std::sqrt(t)), radius * 0.07, radius * 0.07);
    }
}

// Serves roses with 7 rings and full-size guard petals, and ranunculus with 12 rings and guard
// petals at 0.85. Five guard petals go down first, 72 degrees apart, and the inner discs are then
// stacked on them from large to small.
void paintRose(QPainter &p, qreal r, const QColor &c, int rings, qreal guardScale, Prng &rng)
{
    const qreal phase = rng.range(0, 360);
    const QColor light = brighten(c, 0.35);
    const QColor dark = deepen(c, 0.35);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.rotate(phase + i * 72 + rng.range(-8, 8));
        const qreal g = r * guardScale;
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(g * 0.15, -g * 0.8, g * 1.05, -g * 0.75, g, 0);
        petal.cubicTo(g * 1.05, g * 0.75, g * 0.15, g * 0.8, 0, 0);
        QRadialGradient gradient(QPointF(0, 0), g * 1.05);
        gradient.setColorAt(0, dark);
        gradient.setColorAt(0.55, c);
        gradient.setColorAt(0.92, light);
        gradient.setColorAt(1, light);
        p.setPen(QPen(deepen(c, 0.2), r * 0.015));
        p.setBrush(gradient);
        p.drawPath(petal);
        p.restore();
    }
    // Cupped inner petals, each a little smaller and turned on, spiralling into the heart.
    for (int i = 0; i < rings; ++i) {
        // t starts at 0 and stays below 1, so the discs shrink from 0.8 r but remain above 0.12 r.
        // With 7 rings the last has t = 6/7 and a radius of about 0.22 r.
        const qreal t = static_cast<qreal>(i) / rings;
        const qreal rr = r * (0.8 - 0.68 * t);
        const qreal a = phase + i * 137.5;
        const QPointF o = polar(a, r * 0.08 * (1 - t));
        QRadialGradient gradient(o + polar(a + 180, rr * 0.35), rr * 1.25);
        gradient.setColorAt(0, deepen(c, 0.3 + 0.25 * t));
        gradient.setColorAt(0.7, c);
        gradient.setColorAt(1, brighten(c, 0.25));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(o, rr, rr);
        p.setPen(QPen(brighten(c, 0.5), r * 0.028, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree and anticlockwise, while painter angles run
        // clockwise, hence the minus sign. The lit edge covers 150 degrees.
        p.drawArc(QRectF(o.x() - rr, o.y() - rr, 2 * rr, 2 * rr), qRound(-a * 16), qRound(150.0 * 16));
    }
}

void paintPeony(QPainter &p, qreal r, const QColor &c, Prng &rng)
{
    const int count = 34;
    for (int i = 0; i < count; ++i) {
        // Petals go from the rim to the middle, so the later, inner ones lie on top. At i = 0 the
        // centre is 0.64 r out and the ellipse reaches 0.72 * 0.5 r = 0.36 r further, which ends
        // at r; the last one sits about 0.06 r from the middle.
        const qreal t = static_cast<qreal>(i) / count;
        const qreal size = r * (0.5 - 0.24 * t);
        p.save();
        p.rotate(i * 137.5 + rng.range(-10, 10));
        p.translate(r * (0.6 * (1.0 - t) + 0.04), 0);
        QRadialGradient gradient(QPointF(-size * 0.4, 0), size * 1.4);
        gradient.setColorAt(0, deepen(c, 0.2 + 0.2 * t));
        gradient.setColorAt(0.6, jitter(c, rng, 0.05));
        gradient.setColorAt(1, brighten(c, 0.45));
        p.setPen(QPen(brighten(c, 0.55), r * 0.012));
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), size * 0.72, size);
        p.restore();
    }
}

void paintHydrangea(QPainter &p, qreal r, const QColor &c, Prng &rng)
{
    const int count = 40;
    // Counting down paints the rim first, so the florets near the middle overlap those further
    // out. The square root again spaces them evenly by area.
    for (int i = count - 1; i >= 0; --i) {
        const qreal t = (i + 0.5) / count;
        const QPointF centre = polar(i * 137.508, r * 0.86 * std::sqrt(t));
        const qreal size = r * 0.17;
        const QColor floret = jitter(mix(c, QColor(0xDCE8C8), t * 0.25), rng, 0.1);
        p.save();
        p.translate(centre);
        p.rotate(rng.range(0, 90));
        p.setPen(QPen(deepen(floret, 0.25), r * 0.01));
        for (int k = 0; k < 4; ++k) {
            QRadialGradient gradient(polar(k * 90, size * 0.2), size * 0.7);
            gradient.setColorAt(0, brighten(floret, 0.3));
            gradient.setColorAt(1, deepen(floret, 0.12));
            p.setBrush(gradient);
            p.save();
            p.rotate(k * 90);
            p.drawEllipse(QPointF(size * 0.45, 0), size * 0.5, size * 0.38);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(deepen(floret, 0.4));
        p.drawEllipse(QPointF(0, 0), size * 0.08, size * 0.08);
        p.restore();
    }
}

// Takes no Prng: two tulips of the same colour and size look alike, and painting one uses up no
// draws.
void paintTulip(QPainter &p, qreal r, const QColor &c)
{
    // Local frame: the cup opens towards -y.
    QLinearGradient gradient(0, r * 0.85, 0, -r * 1.1);
    gradient.setColorAt(0, deepen(c, 0.35));
    gradient.setColorAt(0.55, c);
    gradient.setColorAt(1, brighten(c, 0.3));
    QPainterPath cup;
    cup.moveTo(-r * 0.62, -r * 0.95);
    cup.cubicTo(-r * 0.8, -r * 0.2, -r * 0.6, r * 0.85, 0, r * 0.85);
    cup.cubicTo(r * 0.6, r * 0.85, r * 0.8, -r * 0.2, r * 0.62, -r * 0.95);
    // The rim dips between its three points: each of these two curves joins a corner at -0.95 r to
    // the middle point at -1.12 r and sinks to about -0.82 r on the way.
    cup.quadTo(r * 0.25, -r * 0.6, 0, -r * 1.12);
    cup.quadTo(-r * 0.25, -r * 0.6, -r * 0.62, -r * 0.95);
    p.setPen(QPen(deepen(c, 0.3), r * 0.02));
    p.setBrush(gradient);
    p.drawPath(cup);

    // The front petal covers the middle of the cup and starts just above its base, at 0.82 r
    // against 0.85 r. Its shading runs from side to side, where the cup's runs from base to rim,
    // and that sets the two apart.
    QPainterPath front;
    front.moveTo(0, r * 0.82);
    front.cubicTo(-r * 0.62, r * 0.7, -r * 0.55, -r * 0.5, 0, -r * 0.92);
    front.cubicTo(r * 0.55, -r * 0.5, r * 0.62, r * 0.7, 0, r * 0.82);
    QLinearGradient frontGradient(-r * 0.5, 0, r * 0.5, 0);
    frontGradient.setColorAt(0, deepen(c, 0.15));
    frontGradient.setColorAt(0.4, brighten(c, 0.18));
    frontGradient.setColorAt(1, deepen(c, 0.1));
    p.setBrush(frontGradient);
    p.drawPath(front);
    p.setPen(QPen(withAlpha(brighten(c, 0.6), 0.5), r * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-r * 0.08, r * 0.5), QPointF(-r * 0.04, -r * 0.6));
}

QColor discColour(const QColor &petals)
{
    // Dark hearts on pale petals, golden hearts on strong ones.
    return petals.lightnessF() > 0.8 ? QColor(0xE0B12E) : QColor(0x4A3A1E);
}

} // namespace

BouquetStyle bouquetStyle(int scheme, Holder holder, Prng &rng)
{
    // Scheme numbers wrap round, so bouquetSchemeCount gives the first row again. The number must
    // not be negative, because % keeps the sign and the cast would turn it into a huge index.
    const Scheme &source = schemes()[static_cast<size_t>(scheme % bouquetSchemeCount)];
    BouquetStyle style;
    // Works on a copy, as takeAt removes each chosen kind from the list. That keeps the two or
    // three chosen kinds distinct and leaves the shared table untouched.
    QList<FlowerKind> kinds = source.kinds;
    const int kindCount = 2 + rng.below(2);
    while (style.kinds.size() < kindCount && !kinds.isEmpty())
        style.kinds.append(kinds.takeAt(rng.below(static_cast<int>(kinds.size()))));
    style.colours = source.colours;
    style.foliage = jitter(source.foliage, rng, 0.08);
    style.accent = source.accent;
    style.hasSpikes = rng.chance(0.45);
    style.hasFiller = rng.chance(0.55);
    style.hasEucalyptus = rng.chance(0.45);
    style.holder = holder;
    // A jug or wrap takes a draw for its colour and a bucket or vase does not, so the ribbon and
    // head count that follow can differ between holders for the same starting state.
    switch (holder) {
    case Holder::Jug:
        style.holderColour = rng.pick(
            QList<QColor>{palette::cream, QColor(0xC8734F), QColor(0x9BB09A), QColor(0x4A4A4F), QColor(0xE9DCC5)});
        break;
    case Holder::PaperWrap:
        style.holderColour =
            rng.pick(QList<QColor>{palette::kraft, palette::paperWhite, QColor(0xF3D6DC), QColor(0xE9E4CF)});
        break;
    case Holder::Bucket:
        style.holderColour = palette::zinc;
        break;
    case Holder::GlassVase:
        style.holderColour = QColor(0xE8F0EA);
        break;
    }
    style.ribbon =
        rng.pick(QList<QColor>{palette::darkRed, palette::olive, palette::pink, palette::cream, palette::sage});
    style.headCount = 18 + rng.below(8);
    return style;
}

// `angle` is the direction the flower leans towards. `squash` shortens the head along that
// direction, as a round flower looks when seen from the side; 1 leaves it round.
void paintFlowerHead(QPainter &p, FlowerKind kind, QPointF centre, qreal radius, const QColor &colour, qreal squash,
                     qreal angle, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    // A tulip is shown from the side, so it ignores squash. Its cup opens towards -y, and the
    // extra 90 degrees turns that to +x, the direction `angle` is measured from. It returns before
    // the draw for `phase`, so it takes nothing from the generator.
    if (kind == FlowerKind::Tulip) {
        p.rotate(angle + 90);
        paintTulip(p, radius, colour);
        p.restore();
        return;
    }
    p.rotate(angle);
    p.scale(squash, 1.0);
    const qreal phase = rng.range(0, 360);
    switch (kind) {
    case FlowerKind::Rose:
        paintRose(p, radius, colour, 7, 1.0, rng);
        break;
    case FlowerKind::Ranunculus:
        paintRose(p, radius, colour, 12, 0.85, rng);
        break;
    case FlowerKind::Peony:
        paintPeony(p, radius, colour, rng);
        break;
    case FlowerKind::Hydrangea:
        paintHydrangea(p, radius, colour, rng);
        break;
    case FlowerKind::Daisy: {
        const QColor base = deepen(colour, 0.12);
        // 17 petals stand about 21 degrees apart, so the rear ring, turned by 10, shows in the
        // gaps of the front one. Petals start at 0.2 of the radius, and the disc of 0.27 hides
        // their ends.
        petalRing(p, 17, radius * 0.2, radius * 0.92, radius * 0.1, phase + 10, base, deepen(colour, 0.05), rng);
        petalRing(p, 17, radius * 0.2, radius, radius * 0.1, phase, base, colour, rng);
        seedDisc(p, radius * 0.27, QColor(0xE9B824), QColor(0x8A5A12));
        break;
    }
    case FlowerKind::Gerbera:
        petalRing(p, 26, radius * 0.22, radius, radius * 0.085, phase, deepen(colour, 0.1), colour, rng);
        petalRing(p, 22, radius * 0.2, radius * 0.66, radius * 0.06, phase + 7, deepen(colour, 0.25),
                  deepen(colour, 0.08), rng);
        seedDisc(p, radius * 0.25, discColour(colour), QColor(0xF0C541));
        break;
    case FlowerKind::Anemone: {
        petalRing(p, 6, 0, radius, radius * 0.4, phase, brighten(colour, 0.1), colour, rng);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2B2433));
        for (int i = 0; i < 28; ++i)
            p.drawEllipse(polar(i * 360.0 / 28, radius * 0.36), radius * 0.035, radius * 0.035);
        seedDisc(p, radius * 0.26, QColor(0x2E2838), QColor(0x6A5E7A));
        break;
    }
    case FlowerKind::Tulip:
        break;
    }
    p.restore();
}

// The leaf grows from `base` along `angle`. `width` sets the control points, so the blade reaches
// about two thirds of it on each side: a width of 0.24 of the length gives a leaf about a third as
// wide as it is long.
void paintLeaf(QPainter &p, QPointF base, qreal angle, qreal length, qreal width, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -width, length * 0.7, -width * 0.8, length, 0);
    leaf.cubicTo(length * 0.7, width * 0.8, length * 0.3, width, 0, 0);
    QLinearGradient gradient(0, -width, 0, width);
    gradient.setColorAt(0, brighten(colour, 0.2));
    gradient.setColorAt(0.5, colour);
    gradient.setColorAt(1, deepen(colour, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(leaf);
    p.setPen(QPen(withAlpha(brighten(colour, 0.4), 0.7), width * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(width * 0.2, 0), QPointF(length * 0.88, 0));
    p.restore();
}

namespace {

// Leaves its pen set on the painter, so callers choose a pen of their own before drawing anything
// else.
void paintStem(QPainter &p, QPointF from, QPointF to, qreal width, const QColor &colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void paintSpike(QPainter &p, QPointF base, QPointF tip, qreal width, const QColor &colour, Prng &rng)
{
    paintStem(p, base, tip, width * 0.2, palette::stem);
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    // Unit vector at right angles to the stem. It divides by the stem's length, so base and tip
    // must differ.
    const QPointF across(-along.y() / length, along.x() / length);
    const qreal angle = qRadiansToDegrees(std::atan2(along.y(), along.x()));
    const int count = 18;
    for (int i = 0; i < count; ++i) {
        // Florets start 35% of the way up and shrink towards the tip, from the full width to about
        // 0.39 of it at the last, where t is 0.96.
        const qreal t = 0.35 + 0.65 * i / count;
        const qreal size = width * (1.0 - 0.65 * (t - 0.35) / 0.65);
        const QPointF centre = base + along * t + across * ((i % 2 ? 1 : -1) * size * 0.3);
        const QColor floret = jitter(colour, rng, 0.12);
        p.save();
        p.translate(centre);
        p.rotate(angle + (i % 2 ? 25 : -25));
        QRadialGradient gradient(QPointF(-size * 0.1, -size * 0.1), size * 0.6);
        gradient.setColorAt(0, brighten(floret, 0.25));
        gradient.setColorAt(1, deepen(floret, 0.2));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), size * 0.5, size * 0.36);
        p.restore();
    }
}

void paintGypsophila(QPainter &p, QPointF base, QPointF tip, qreal size, Prng &rng)
{
    paintStem(p, base, tip, size * 0.012, QColor(0x8AA36A));
    for (int branch = 0; branch < 5; ++branch) {
        const QPointF from = base + (tip - base) * rng.range(0.45, 1.0);
        const qreal angle = rng.range(0, 360);
        const QPointF to = from + polar(angle, size * rng.range(0.08, 0.2));
        paintStem(p, from, to, size * 0.008, QColor(0x8AA36A));
        p.setPen(Qt::NoPen);
        for (int dot = 0; dot < 9; ++dot) {
            p.setBrush(jitter(QColor(0xFBF8F2), rng, 0.08));
            const qreal d = size * rng.range(0.012, 0.022);
            const qreal angle = rng.range(0, 360);
            p.drawEllipse(to + polar(angle, size * rng.range(0, 0.07)), d, d);
        }
    }
}

void paintEucalyptus(QPainter &p, QPointF base, qreal angle, qreal length, Prng &rng)
{
    const QColor colour(0x8DA399);
    const QPointF tip = base + polar(angle, length);
    paintStem(p, base, tip, length * 0.012, QColor(0x7A6E62));
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        // Leaves alternate sides from 20% to 90% of the twig while their radius falls from about
        // 0.077 to 0.051 of its length. The offset of 0.8 is less than a full radius, so each leaf
        // still overlaps the twig.
        const qreal t = 0.2 + 0.8 * i / count;
        const qreal radius = length * 0.085 * (1.0 - 0.45 * t);
        const QPointF centre = base + (tip - base) * t + polar(angle + (i % 2 ? 90 : -90), radius * 0.8);
        const QColor leaf = jitter(colour, rng, 0.1);
        QRadialGradient gradient(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.2);
        gradient.setColorAt(0, brighten(leaf, 0.3));
        gradient.setColorAt(1, deepen(leaf, 0.15));
        p.setPen(QPen(brighten(leaf, 0.4), radius * 0.06));
        p.setBrush(gradient);
        p.drawEllipse(centre, radius, radius * 0.92);
    }
}

// A placed flower. Position, size and kind are settled before anything is painted, because the
// stems are drawn first and have to start where the heads will be.
struct Head {
    QPointF pos;
    qreal radius;
    FlowerKind kind;
    QColor colour;
};

// Tries random positions in a flattened disc and keeps those that fit. The limit of 1500 attempts
// ends the search when the dome is full, so the result can hold fewer than headCount heads.
std::vector<Head> placeHeads(QPointF dome, QPointF neck, qreal radius, const BouquetStyle &style, Prng &rng)
{
    std::vector<Head> heads;
    for (int attempt = 0; attempt < 1500 && static_cast<int>(heads.size()) < style.headCount; ++attempt) {
        const qreal a = rng.range(0, 360);
        const qreal d = std::sqrt(rng.unit());
        const QPointF pos = dome + QPointF(std::cos(qDegreesToRadians(a)) * radius * d,
                                           std::sin(qDegreesToRadians(a)) * radius * 0.82 * d);
        // The dome's centre lies 0.8 of the radius above the neck, so this cuts the disc off 0.68
        // below its centre, where it would otherwise reach 0.82, and keeps head centres clear of
        // the rim.
        if (pos.y() > neck.y() - 0.12 * radius)
            continue;
        const FlowerKind kind = rng.pick(style.kinds);
        const qreal size = radius * rng.range(0.19, 0.26) * kindScale(kind);
        // Heads may overlap a little: two of radius 20 must be at least 0.74 * 40 = 29.6 apart
        // rather than 40. A head that does not fit has still used its draws for kind and size.
        const bool fits = std::none_of(heads.begin(), heads.end(), [&](const Head &other) {
            return distance(other.pos, pos) < 0.74 * (other.radius + size);
        });
        if (fits)
            heads.push_back({pos, size, kind, jitter(rng.pick(style.colours), rng, 0.06)});
    }
    return heads;
}

void paintWrapBack(QPainter &p, QPointF dome, QPointF neck, qreal r, const QColor &paper)
{
    QPainterPath back;
    back.moveTo(neck + QPointF(-0.2 * r, 0.45 * r));
    back.lineTo(dome + QPointF(-1.25 * r, -0.45 * r));
    back.quadTo(dome + QPointF(-1.05 * r, -1.2 * r), dome + QPointF(-0.45 * r, -1.25 * r));
    back.quadTo(dome + QPointF(0.1 * r, -1.5 * r), dome + QPointF(0.55 * r, -1.2 * r));
    back.quadTo(dome + QPointF(1.2 * r, -1.1 * r), dome + QPointF(1.22 * r, -0.4 * r));
    back.lineTo(neck + QPointF(0.2 * r, 0.45 * r));
    back.closeSubpath();
    QLinearGradient gradient(dome + QPointF(-1.2 * r, 0), dome + QPointF(1.2 * r, 0));
    gradient.setColorAt(0, deepen(paper, 0.22));
    gradient.setColorAt(0.45, deepen(paper, 0.08));
    gradient.setColorAt(1, deepen(paper, 0.18));
    p.setPen(QPen(brighten(paper, 0.3), r * 0.012));
    p.setBrush(gradient);
    p.drawPath(back);
}

void paintWrapFront(QPainter &p, QPointF dome, QPointF neck, qreal r, const BouquetStyle &style)
{
    const QColor paper = style.holderColour;
    const QPointF bottom = neck + QPointF(0, 0.78 * r);
    // Two sheets folded across each other; the left one is painted second and overlaps the right.
    // They end 0.78 r below the neck while wrapped stems run to 1.08 r, so the stem ends stick
    // out.
    QPainterPath right;
    right.moveTo(dome + QPointF(1.08 * r, 0.1 * r));
    right.quadTo(dome + QPointF(0.5 * r, 0.45 * r), dome + QPointF(-0.2 * r, 0.8 * r));
    right.lineTo(bottom + QPointF(-0.1 * r, 0));
    right.lineTo(bottom + QPointF(0.14 * r, 0));
    right.closeSubpath();
    QPainterPath left;
    left.moveTo(dome + QPointF(-1.08 * r, 0.2 * r));
    left.quadTo(dome + QPointF(-0.3 * r, 0.55 * r), dome + QPointF(0.4 * r, 0.68 * r));
    left.lineTo(bottom + QPointF(0.1 * r, 0));
    left.lineTo(bottom + QPointF(-0.14 * r, 0));
    left.closeSubpath();

    for (const auto &[sheet, lightSide] : {std::pair{right, 0.7}, std::pair{left, 0.3}}) {
        const QRectF box = sheet.boundingRect();
        QLinearGradient gradient(box.topLeft(), box.topRight());
        gradient.setColorAt(0, deepen(paper, 0.2));
        gradient.setColorAt(lightSide, brighten(paper, 0.15));
        gradient.setColorAt(1, deepen(paper, 0.25));
        p.setPen(QPen(brighten(paper, 0.35), r * 0.014));
        p.setBrush(gradient);
        p.drawPath(sheet);
    }
    // Creases in the paper.
    p.setPen(QPen(withAlpha(deepen(paper, 0.3), 0.35), r * 0.01));
    p.drawLine(dome + QPointF(-0.6 * r, 0.42 * r), bottom + QPointF(-0.04 * r, -0.1 * r));
    p.drawLine(dome + QPointF(0.7 * r, 0.35 * r), bottom + QPointF(0.05 * r, -0.15 * r));

    // The ribbon bow where the wrap narrows.
    const QPointF knot = neck + QPointF(0, 0.42 * r);
    const QColor ribbon = style.ribbon;
    p.setPen(QPen(deepen(ribbon, 0.3), r * 0.012));
    p.setBrush(ribbon);
    p.drawRect(QRectF(knot.x() - 0.2 * r, knot.y() - 0.035 * r, 0.4 * r, 0.07 * r));
    // `side` mirrors the tail and the loop. The loop extends 0.15 r either way from a centre 0.13
    // r out from the knot, so its inner end runs under the knot, which is painted last.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath tail;
        tail.moveTo(knot);
        tail.cubicTo(knot + QPointF(side * 0.1 * r, 0.2 * r), knot + QPointF(side * 0.02 * r, 0.35 * r),
                     knot + QPointF(side * 0.12 * r, 0.5 * r));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ribbon, r * 0.05, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(tail);
        p.save();
        p.translate(knot + QPointF(side * 0.13 * r, -0.04 * r));
        p.rotate(side * -25);
        QRadialGradient gradient(QPointF(0, 0), 0.16 * r);
        gradient.setColorAt(0, deepen(ribbon, 0.25));
        gradient.setColorAt(1, brighten(ribbon, 0.15));
        p.setPen(QPen(deepen(ribbon, 0.3), r * 0.012));
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), 0.15 * r, 0.075 * r);
        p.restore();
    }
    p.setBrush(deepen(ribbon, 0.1));
    p.drawEllipse(knot, 0.05 * r, 0.045 * r);
}

void paintVessel(QPainter &p, QPointF neck, qreal r, const BouquetStyle &style)
{
    const QColor colour = style.holderColour;
    switch (style.holder) {
    case Holder::GlassVase: {
        const QRectF body(neck.x() - 0.33 * r, neck.y() - 0.08 * r, 0.66 * r, 1.16 * r);
        // The glass is built from translucent layers, so the stems painted earlier stay visible
        // through it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawRect(body);
        const QRectF water(body.left(), neck.y() + 0.28 * r, body.width(), body.bottom() - neck.y() - 0.28 * r);
        p.setBrush(QColor(180, 212, 190, 70));
        p.drawRect(water);
        QLinearGradient shine(body.topLeft(), body.topRight());
        shine.setColorAt(0, QColor(255, 255, 255, 110));
        shine.setColorAt(0.15, QColor(255, 255, 255, 20));
        shine.setColorAt(0.25, QColor(255, 255, 255, 120));
        shine.setColorAt(0.35, QColor(255, 255, 255, 10));
        shine.setColorAt(0.85, QColor(255, 255, 255, 0));
        shine.setColorAt(1, QColor(255, 255, 255, 110));
        p.setBrush(shine);
        p.drawRect(body);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawRect(QRectF(body.left(), body.bottom() - 0.1 * r, body.width(), 0.1 * r));
        p.setPen(QPen(QColor(255, 255, 255, 150), r * 0.014));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(neck.x(), body.top()), 0.33 * r, 0.05 * r);
        p.drawLine(water.topLeft(), water.topRight());
        break;
    }
    case Holder::Jug: {
        QPainterPath body;
        body.moveTo(neck + QPointF(-0.3 * r, -0.05 * r));
        body.cubicTo(neck + QPointF(-0.24 * r, 0.15 * r), neck + QPointF(-0.62 * r, 0.35 * r),
                     neck + QPointF(-0.52 * r, 0.75 * r));
        body.quadTo(neck + QPointF(-0.46 * r, 1.05 * r), neck + QPointF(-0.34 * r, 1.12 * r));
        body.lineTo(neck + QPointF(0.34 * r, 1.12 * r));
        body.quadTo(neck + QPointF(0.46 * r, 1.05 * r), neck + QPointF(0.52 * r, 0.75 * r));
        body.cubicTo(neck + QPointF(0.62 * r, 0.35 * r), neck + QPointF(0.24 * r, 0.15 * r),
                     neck + QPointF(0.3 * r, -0.05 * r));
        body.closeSubpath();
        p.setPen(QPen(deepen(colour, 0.35), r * 0.03, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The handle goes first so that the body, painted over it, hides where its ends join.
        QPainterPath handle;
        handle.moveTo(neck + QPointF(0.3 * r, 0.1 * r));
        handle.cubicTo(neck + QPointF(0.85 * r, 0.05 * r), neck + QPointF(0.85 * r, 0.6 * r),
                       neck + QPointF(0.5 * r, 0.75 * r));
        p.setPen(QPen(deepen(colour, 0.1), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        QLinearGradient gradient(neck + QPointF(-0.6 * r, 0), neck + QPointF(0.6 * r, 0));
        gradient.setColorAt(0, deepen(colour, 0.35));
        gradient.setColorAt(0.32, brighten(colour, 0.3));
        gradient.setColorAt(0.45, colour);
        gradient.setColorAt(1, deepen(colour, 0.4));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(body);
        p.setBrush(deepen(colour, 0.5));
        p.drawEllipse(neck + QPointF(0, -0.05 * r), 0.3 * r, 0.06 * r);
        break;
    }
    case Holder::Bucket: {
        QPainterPath body;
        body.moveTo(neck + QPointF(-0.5 * r, 0.02 * r));
        body.lineTo(neck + QPointF(0.5 * r, 0.02 * r));
        body.lineTo(neck + QPointF(0.4 * r, 0.92 * r));
        body.lineTo(neck + QPointF(-0.4 * r, 0.92 * r));
        body.closeSubpath();
        QLinearGradient gradient(neck + QPointF(-0.5 * r, 0), neck + QPointF(0.5 * r, 0));
        gradient.setColorAt(0, deepen(colour, 0.3));
        gradient.setColorAt(0.3, brighten(colour, 0.45));
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(1, deepen(colour, 0.35));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(body);
        p.setPen(QPen(withAlpha(brighten(colour, 0.5), 0.7), r * 0.025));
        // The sides lean in by 0.1 r over a height of 0.9 r, about 0.11 per unit, and the hoops
        // shorten by the same slope to end at the edges: 0.3 r down, the half width is 0.467 r.
        for (const qreal y : {0.3, 0.65})
            p.drawLine(neck + QPointF(-0.5 * r + 0.11 * y * r, y * r), neck + QPointF(0.5 * r - 0.11 * y * r, y * r));
        p.setPen(QPen(deepen(colour, 0.2), r * 0.03));
        p.setBrush(deepen(colour, 0.55));
        p.drawEllipse(neck + QPointF(0, 0.02 * r), 0.5 * r, 0.07 * r);
        break;
    }
    // The paper is painted by paintBouquet, part behind the flowers and part in front.
    case Holder::PaperWrap:
        break;
    }
}

} // namespace

void paintBouquet(QPainter &p, QPointF neck, qreal radius, const BouquetStyle &style, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = radius;
    const QPointF dome = neck + QPointF(0, -0.8 * r);
    const bool wrapped = style.holder == Holder::PaperWrap;
    // Placed before the first stroke, since stems, flowers and their painting order depend on the
    // positions.
    const std::vector<Head> heads = placeHeads(dome, neck, r, style, rng);

    if (wrapped)
        paintWrapBack(p, dome, neck, r, style.holderColour);

    // Stems cross where they are tied, as in a hand-tied spiral bouquet.
    const qreal stemDrop = wrapped ? 1.08 * r : style.holder == Holder::Bucket ? 0.85 * r : 1.0 * r;
    // Inside a vessel the stems stop short of the bottom: 0.85 r in a bucket of 0.92 r, 1.0 r in a
    // vase of 1.08 r or a jug of 1.12 r.
    for (const Head &head : heads) {
        // Past the neck a stem goes on to the opposite side: a head 0.5 r to the left gives an end
        // 0.09 r to the right.
        const qreal spread = (neck.x() - head.pos.x()) * 0.18;
        QPainterPath stem;
        stem.moveTo(head.pos);
        stem.quadTo(QPointF(head.pos.x() * 0.3 + neck.x() * 0.7, neck.y() - 0.3 * r), neck);
        stem.lineTo(neck + QPointF(spread, stemDrop));
        p.setPen(QPen(jitter(palette::stem, rng, 0.15), r * 0.024, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
    }

    const int leafCount = 12 + rng.below(6);
    for (int i = 0; i < leafCount; ++i) {
        // y grows downwards, so -90 points up; -200 to 20 covers the upper half and 20 degrees
        // below the horizontal on each side.
        const qreal a = rng.range(-200, 20);
        const qreal d = rng.range(0.45, 0.78);
        const QPointF base =
            dome + QPointF(std::cos(qDegreesToRadians(a)) * r * d, std::sin(qDegreesToRadians(a)) * r * 0.8 * d);
        // Length and turn are drawn in statements of their own, which fixes their order. As
        // arguments beside the jitter call they would be evaluated in an unspecified order, and
        // the picture could vary between compilers.
        const qreal length = r * rng.range(0.42, 0.68);
        const qreal turn = rng.range(-20, 20);
        paintLeaf(p, base, a + turn, length, length * 0.24, jitter(style.foliage, rng, 0.12));
    }
    // A collar of leaves hanging over the rim.
    for (const qreal a : {25.0, 155.0, 50.0, 130.0}) {
        const QPointF base = dome + polar(a, r * 0.55);
        const qreal length = r * rng.range(0.45, 0.6);
        const qreal turn = rng.range(-15, 15);
        paintLeaf(p, base, a + turn, length, length * 0.24, jitter(style.foliage, rng, 0.12));
    }
    // Greenery inside the dome, so that gaps between heads show leaves rather than the room.
    for (int i = 0; i < 26; ++i) {
        const qreal a = rng.range(0, 360);
        const qreal d = 0.7 * std::sqrt(rng.unit());
        const QPointF base =
            dome + QPointF(std::cos(qDegreesToRadians(a)) * r * d, std::sin(qDegreesToRadians(a)) * r * 0.8 * d);
        const qreal length = r * rng.range(0.3, 0.45);
        const qreal turn = rng.range(-30, 30);
        paintLeaf(p, base, a + turn, length, length * 0.26, jitter(deepen(style.foliage, 0.12), rng, 0.1));
    }
    // These extras come after the leaves and before the heads, so the flowers lie over them. Each
    // takes draws when it is switched on, so turning one on or off changes what follows.
    if (style.hasEucalyptus) {
        for (int i = 0; i < 4; ++i) {
            const qreal a = rng.range(-190, 10);
            paintEucalyptus(p, dome + polar(a, r * 0.35), a, r * rng.range(0.8, 1.05), rng);
        }
    }
    if (style.hasSpikes) {
        const int count = 3 + rng.below(3);
        for (int i = 0; i < count; ++i) {
            const qreal a = rng.range(-150, -30);
            paintSpike(p, dome + polar(a, r * 0.3), dome + polar(a, r * rng.range(1.05, 1.3)), r * 0.1, style.accent,
                       rng);
        }
    }
    if (style.hasFiller) {
        for (int i = 0; i < 6; ++i) {
            const qreal a = rng.range(-200, 20);
            paintGypsophila(p, dome + polar(a, r * 0.3), dome + polar(a, r * rng.range(0.85, 1.1)), r, rng);
        }
    }

    // Front-most heads (near the middle of the dome) last.
    std::vector<Head> order = heads;
    const QPointF front = dome + QPointF(0, 0.15 * r);
    // Farthest from the front point first. The stable sort keeps heads at equal distance in
    // placement order, so ties do not depend on the standard library in use.
    std::stable_sort(order.begin(), order.end(),
                     [&](const Head &a, const Head &b) { return distance(a.pos, front) > distance(b.pos, front); });
    for (const Head &head : order) {
        const QPointF offset = head.pos - dome;
        // 0 at the dome's centre and 1 at its edge, where flowers face outwards and look narrower.
        // A head at 0.6 gets a squash of 1 - 0.42 * 0.36 = 0.85, one at the edge 0.58.
        const qreal reach = std::min(1.0, std::hypot(offset.x() / r, offset.y() / (0.82 * r)));
        paintShadow(p, head.pos + QPointF(0.1 * head.radius, 0.18 * head.radius), head.radius * 1.15,
                    head.radius * 1.05, 0.28);
        if (head.kind == FlowerKind::Tulip) {
            // Tulips point away from the neck, roughly along their stems; other heads turn away
            // from the dome's centre.
            const QPointF up = head.pos - neck;
            paintFlowerHead(p, head.kind, head.pos, head.radius, head.colour, 1.0,
                            qRadiansToDegrees(std::atan2(up.y(), up.x())), rng);
        } else {
            paintFlowerHead(p, head.kind, head.pos, head.radius, head.colour, 1.0 - 0.42 * reach * reach,
                            qRadiansToDegrees(std::atan2(offset.y(), offset.x())), rng);
        }
    }

    if (wrapped)
        paintWrapFront(p, dome, neck, r, style);
    p.restore();
}

void paintBouquetInHolder(QPainter &p, QPointF neck, qreal radius, const BouquetStyle &style, Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (style.holder != Holder::PaperWrap) {
        // Depth of the vessel's bottom below the neck, as drawn in paintVessel; if one changes
        // without the other, the shadow parts from the vessel.
        const qreal floor = style.holder == Holder::Bucket ? 0.92 : style.holder == Holder::Jug ? 1.12 : 1.08;
        paintShadow(p, neck + QPointF(0.12 * radius, floor * radius), 0.75 * radius, 0.14 * radius, 0.45);
    }
    paintBouquet(p, neck, radius, style, rng);
    paintVessel(p, neck, radius, style);
    p.restore();
}

void paintLooseFlower(QPainter &p, QPointF head, qreal angle, qreal radius, FlowerKind kind, const QColor &colour,
                      Prng &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF end = head + polar(angle, radius * 7);
    paintShadow(p, (head + end) / 2 + QPointF(0, radius * 0.3), radius * 3.6, radius * 0.6, 0.25);
    paintStem(p, head, end, radius * 0.14, palette::stem);
    // The two leaves branch off at 3 and 4.5 radii along the stem, to opposite sides, and slant
    // towards its cut end.
    paintLeaf(p, head + polar(angle, radius * 3), angle - 35, radius * 2.2, radius * 0.5, palette::leaf);
    paintLeaf(p, head + polar(angle, radius * 4.5), angle + 40, radius * 1.8, radius * 0.45, palette::leaf);
    paintShadow(p, head + QPointF(0, radius * 0.3), radius * 1.2, radius * 0.9, 0.3);
    // The head faces away from its stem, hence the half turn, and is painted last to cover the
    // stem's start.
    paintFlowerHead(p, kind, head, radius, colour, kind == FlowerKind::Tulip ? 1.0 : 0.75, angle + 180, rng);
    p.restore();
}

} // namespace painter
