/*
 * Supplies the shared colour arithmetic and soft light effects for the painted scenes. Shades are
 * made by mixing towards the palette's shadow or light tone, and glows, shadows and vignettes are
 * radial gradients that change the alpha of a tone. Random variation comes from the generator
 * passed in, so the number and order of draws are part of the result. The blur at the end works on
 * the pixels of a finished image instead of through a painter.
 */
#include "paint_kit.h"

#include "palette.h"

#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace painter {

// With y growing downwards, as in a painter's default coordinates, positive angles turn clockwise:
// 90 degrees and length 10 give a point 10 below the origin.
QPointF polar(qreal degrees, qreal length)
{
    const qreal radians = qDegreesToRadians(degrees);
    return {std::cos(radians) * length, std::sin(radians) * length};
}

qreal distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    const auto lerp = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QColor deepen(const QColor &colour, qreal t)
{
    // The tone first takes on the colour's own alpha, so mixing shifts the shade and leaves the
    // transparency alone.
    return mix(colour, withAlpha(palette::shadowTone, colour.alphaF()), t);
}

QColor brighten(const QColor &colour, qreal t)
{
    return mix(colour, withAlpha(palette::lightTone, colour.alphaF()), t);
}

QColor jitter(const QColor &colour, Prng &rng, qreal amount)
{
    // A single draw decides both direction and strength: with amount 0.1, a shift of -0.04 mixes
    // in 4% of the shadow tone.
    const qreal shift = rng.range(-amount, amount);
    return shift < 0 ? deepen(colour, -shift) : brighten(colour, shift);
}

QImage newCanvas(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill is needed even for a transparent canvas.
    image.fill(fill);
    return image;
}

void fillVertical(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void paintGlow(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.4, withAlpha(colour, colour.alphaF() * 0.45));
    // Fades to the same colour at alpha 0, so the rim keeps its hue. The caller's pen and brush
    // stay changed afterwards.
    gradient.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

void paintShadow(QPainter &p, QPointF centre, qreal rx, qreal ry, qreal alpha)
{
    p.save();
    p.translate(centre);
    // Squashes a circle into the ellipse, gradient included: rx 40 and ry 10 scale y by 0.25. rx
    // must not be zero.
    p.scale(1.0, ry / rx);
    QRadialGradient gradient(QPointF(0, 0), rx);
    gradient.setColorAt(0, withAlpha(palette::shadowTone, alpha));
    gradient.setColorAt(0.55, withAlpha(palette::shadowTone, alpha * 0.5));
    gradient.setColorAt(1, withAlpha(palette::shadowTone, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

void paintBokeh(QPainter &p, const QRectF &rect, Prng &rng, int count, const QList<QColor> &tints, qreal minRadius,
                qreal maxRadius)
{
    for (int i = 0; i < count; ++i) {
        // x is drawn in its own statement because C++ leaves the evaluation order of constructor
        // arguments open; two draws in one call could swap x and y between compilers.
        const qreal x = rng.range(rect.left(), rect.right());
        const QPointF centre(x, rng.range(rect.top(), rect.bottom()));
        const qreal radius = rng.range(minRadius, maxRadius);
        const QColor tint = rng.pick(tints);
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, withAlpha(tint, tint.alphaF() * 0.8));
        gradient.setColorAt(0.8, withAlpha(tint, tint.alphaF() * 0.65));
        gradient.setColorAt(1, withAlpha(tint, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(centre, radius, radius);
    }
}

void paintWarmLight(QPainter &p, const QRectF &rect, QPointF source, qreal strength)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    // The diagonal reaches the farthest corner from any source inside the rectangle.
    const qreal reach = std::hypot(rect.width(), rect.height());
    QRadialGradient gradient(source, reach);
    gradient.setColorAt(0, withAlpha(QColor(255, 226, 170), strength));
    gradient.setColorAt(0.6, withAlpha(QColor(255, 214, 160), strength * 0.4));
    gradient.setColorAt(1, withAlpha(QColor(120, 80, 90), strength * 0.5));
    p.fillRect(rect, gradient);
    p.restore();
}

void paintVignette(QPainter &p, const QRectF &rect, qreal strength)
{
    p.save();
    p.translate(rect.center());
    p.scale(rect.width() / rect.height(), 1.0);
    // In the scaled space the rectangle is a square. The middle of an edge lies at 0.5 / 0.78 =
    // 0.64 of the radius, just past the clear zone, and a corner at 0.91, where about three
    // quarters of the strength applies.
    const qreal radius = rect.height() * 0.78;
    QRadialGradient gradient(QPointF(0, 0), radius);
    gradient.setColorAt(0, withAlpha(palette::shadowTone, 0));
    gradient.setColorAt(0.6, withAlpha(palette::shadowTone, 0));
    gradient.setColorAt(1, withAlpha(palette::shadowTone, strength));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    const qreal halfWidth = rect.height() / 2 + 2;
    p.drawRect(QRectF(-halfWidth, -halfWidth, 2 * halfWidth, 2 * halfWidth));
    p.restore();
}

namespace {

// One box pass along rows (`alongRows`) or columns, channel by channel on premultiplied pixels.
void boxPass(const QImage &source, QImage &target, int radius, bool alongRows)
{
    const int lines = alongRows ? source.height() : source.width();
    const int length = alongRows ? source.width() : source.height();
    const int window = 2 * radius + 1;
    std::vector<QRgb> line(static_cast<size_t>(length));
    // Positions past either end repeat the edge pixel, so borders do not fade.
    const auto at = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, length - 1))]; };
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < length; ++i) {
            const int x = alongRows ? i : l;
            const int y = alongRows ? l : i;
            line[static_cast<size_t>(i)] = reinterpret_cast<const QRgb *>(source.constScanLine(y))[x];
        }
        std::array<int, 4> sum{};
        const auto add = [&sum](QRgb pixel, int sign) {
            sum[0] += sign * qRed(pixel);
            sum[1] += sign * qGreen(pixel);
            sum[2] += sign * qBlue(pixel);
            sum[3] += sign * qAlpha(pixel);
        };
        for (int k = -radius; k <= radius; ++k)
            add(at(k), 1);
        for (int i = 0; i < length; ++i) {
            // Adding half the window rounds to nearest. Colour and alpha are averaged alike, so no
            // colour channel can exceed its alpha, as premultiplied pixels require.
            const auto channel = [&](int c) { return (sum[static_cast<size_t>(c)] + window / 2) / window; };
            const int x = alongRows ? i : l;
            const int y = alongRows ? l : i;
            reinterpret_cast<QRgb *>(target.scanLine(y))[x] = qRgba(channel(0), channel(1), channel(2), channel(3));
            // Slides the window one pixel on, so the cost per pixel does not grow with the radius.
            // For values 10, 40, 70 and radius 1 the sums are 60, 120 and 180, giving 20, 40 and
            // 60.
            add(at(i + radius + 1), 1);
            add(at(i - radius), -1);
        }
    }
}

} // namespace

void blur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    // boxPass reads and writes whole QRgb values, so the image must have 32-bit premultiplied
    // pixels.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scratch(image.size(), image.format());
    const int boxRadius = std::max(1, radius / 2);
    // Three box passes come close to a Gaussian. Radius 10 uses boxes of radius 5, spreading a
    // pixel up to 15 each way; the column pass writes back into image, so each round starts from
    // the last result.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, scratch, boxRadius, true);
        boxPass(scratch, image, boxRadius, false);
    }
}

} // namespace painter
