#pragma once

#include "prng.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

/// The shop and its surroundings: street front, interior, greenhouse, tables and flower stands.
namespace painter {

struct ShopFrontStyle {
    QColor facade;
    bool isBrick = true;
    QColor awning;         // stripes alternate with cream
    QColor frame;          // window and door frames
    qreal doorAt = 0.5;    // centre of the door, as a fraction of the width
    qreal groundAt = 0.84; // top of the pavement, as a fraction of the height
};

/// The shop seen from the street, with `wordmark` (any size; it is fitted) on the sign board.
void paintShopFront(QPainter &p, const QRectF &area, const ShopFrontStyle &style, const QPainterPath &wordmark,
                    Prng &rng);
/// The back of the shop: wall, window, shelves and lamps. Meant to be blurred, as seen behind people.
void paintShopInterior(QPainter &p, const QRectF &area, Prng &rng);
/// Light glass house full of plants. Meant to be blurred.
void paintGreenhouse(QPainter &p, const QRectF &area, Prng &rng);
/// A work table: `top` is its top face (the far edge is drawn a little narrower), then the front edge.
void paintTable(QPainter &p, const QRectF &top, qreal frontHeight, const QColor &wood);
/// Wooden steps with rows of buckets full of flowers; the bottom of `area` is the floor.
void paintFlowerStand(QPainter &p, const QRectF &area, int tiers, Prng &rng);

} // namespace painter
