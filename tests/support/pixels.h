// Reading colours off a picture of the window.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

/// The colour drawn most often inside `area` of the picture (clipped to it): behind a line of text, its
/// background; inside a button, its face.
inline QColor dominantColour(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgba(best);
}
