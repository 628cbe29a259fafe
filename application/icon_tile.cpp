/*
 * Draws a logo as a rounded, antialiased tile on a transparent square: for size 64 the margin is
 * 4, the tile 56 wide and the radius 12.32.
 */
#include "icon_tile.h"

#include <QBrush>
#include <QPainter>

QImage renderIconTile(const QImage &logo, int size)
{
    // The margin and the corner radius follow the usual proportions of a square application icon.
    const qreal margin = size / 16.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal radius = tile.width() * 0.22;
    const QImage scaled = logo.scaled(tile.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QBrush brush(scaled);
    // A texture brush starts at the painter's origin and repeats, so it is moved to the tile's
    // corner to line up with it.
    brush.setTransform(QTransform::fromTranslate(tile.left(), tile.top()));
    painter.setBrush(brush);
    painter.drawRoundedRect(tile, radius, radius);
    painter.end();
    return icon;
}
