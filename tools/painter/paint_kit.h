#pragma once

#include "prng.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>

/// Colour arithmetic and the photographic finish shared by every picture: soft light, bokeh, blur, vignette.
namespace painter {

/// Point at `length` in direction `degrees` (0 is right, 90 is down, as on screen).
[[nodiscard]] QPointF polar(qreal degrees, qreal length);
[[nodiscard]] qreal distance(QPointF a, QPointF b);

[[nodiscard]] QColor mix(const QColor &a, const QColor &b, qreal t);
[[nodiscard]] QColor withAlpha(QColor colour, qreal alpha);
/// Towards the warm shadow tone (t in 0..1).
[[nodiscard]] QColor deepen(const QColor &colour, qreal t);
/// Towards warm white (t in 0..1).
[[nodiscard]] QColor brighten(const QColor &colour, qreal t);
/// A slightly lighter or darker neighbour of `colour`.
[[nodiscard]] QColor jitter(const QColor &colour, Prng &rng, qreal amount);

[[nodiscard]] QImage newCanvas(QSize size, const QColor &fill);
void fillVertical(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom);
void paintGlow(QPainter &p, QPointF centre, qreal radius, const QColor &colour);
void paintShadow(QPainter &p, QPointF centre, qreal rx, qreal ry, qreal alpha);
/// Out-of-focus light discs.
void paintBokeh(QPainter &p, const QRectF &rect, Prng &rng, int count, const QList<QColor> &tints, qreal minRadius,
                qreal maxRadius);
/// Warm light falling in from `source`, laid over what is painted.
void paintWarmLight(QPainter &p, const QRectF &rect, QPointF source, qreal strength);
void paintVignette(QPainter &p, const QRectF &rect, qreal strength);
/// Approximates a gaussian blur of about `radius` pixels (three box passes each way).
void blur(QImage &image, int radius);

} // namespace painter
