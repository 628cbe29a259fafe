#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <optional>

/// The shop's flower mark, the foundation's wordmark, the app logo and the "powered by" badge.
namespace painter {

/// The sans face whose glyph outlines letter the wordmark and the badge. Only this tool reads it; the
/// outputs are outlines and pixels.
struct Typeface {
    QRawFont regular;
    QRawFont bold;
};

/// DejaVu Sans from `fontDirectory`, or from the usual system places when it is empty.
[[nodiscard]] std::optional<Typeface> loadTypeface(const QString &fontDirectory);

struct MarkColours {
    QColor petal;
    QColor petalDeep;
    QColor petalLight;
    QColor heart;
    QColor centre;
};

/// Olive petals round a dark red heart, for light backgrounds.
[[nodiscard]] MarkColours markOnLight();
/// Cream petals round a dark red heart, for the olive logo tile.
[[nodiscard]] MarkColours markOnOlive();

/// The flower mark in one colour, centred on the origin with radius 1.
[[nodiscard]] QPainterPath flowerMarkOutline();
void paintFlowerMark(QPainter &p, QPointF centre, qreal radius, const MarkColours &colours);

/// Mark, "Stichting" and "Zelvano" as outlines in a box 48 units high.
[[nodiscard]] QPainterPath wordmarkOutline(const Typeface &typeface);
/// `outline` as a single-colour SVG whose view box is the outline's bounds rounded out to whole units.
[[nodiscard]] QByteArray svgDocument(const QPainterPath &outline);

[[nodiscard]] QImage flowerMarkImage();
[[nodiscard]] QImage logoImage();
[[nodiscard]] QImage poweredByBadge(const Typeface &typeface);

} // namespace painter
