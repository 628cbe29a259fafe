#pragma once

#include "prng.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPointF>

/// Flowers, greenery and bouquets.
namespace painter {

enum class FlowerKind { Rose, Ranunculus, Peony, Daisy, Gerbera, Anemone, Tulip, Hydrangea };

/// What holds a bouquet: it decides how the stems end and what is painted around them.
enum class Holder { GlassVase, Jug, Bucket, PaperWrap };

struct BouquetStyle {
    QList<FlowerKind> kinds;
    QList<QColor> colours;
    QColor foliage;
    QColor accent; // colour of the spikes
    bool hasSpikes = false;
    bool hasFiller = false;
    bool hasEucalyptus = false;
    Holder holder = Holder::GlassVase;
    QColor holderColour;
    QColor ribbon;
    int headCount = 16;
};

/// Number of colour schemes `bouquetStyle` chooses from.
inline constexpr int bouquetSchemeCount = 8;

/// A bouquet in colour scheme `scheme` (modulo the scheme count) held by `holder`, the rest drawn from `rng`.
[[nodiscard]] BouquetStyle bouquetStyle(int scheme, Holder holder, Prng &rng);

/// One flower head of radius `radius`. Round heads are foreshortened along `angle` (degrees) by `squash`;
/// a tulip opens in direction `angle`.
void paintFlowerHead(QPainter &p, FlowerKind kind, QPointF centre, qreal radius, const QColor &colour, qreal squash,
                     qreal angle, Prng &rng);
void paintLeaf(QPainter &p, QPointF base, qreal angle, qreal length, qreal width, const QColor &colour);

/// A bouquet whose stems are gathered at `neck`; `radius` is the radius of its dome of flowers.
void paintBouquet(QPainter &p, QPointF neck, qreal radius, const BouquetStyle &style, Prng &rng);
/// Shadow, bouquet and vessel together, for bouquets that stand on something.
void paintBouquetInHolder(QPainter &p, QPointF neck, qreal radius, const BouquetStyle &style, Prng &rng);
/// A single flower lying on a table, head at `head`, stem running in direction `angle`.
void paintLooseFlower(QPainter &p, QPointF head, qreal angle, qreal radius, FlowerKind kind, const QColor &colour,
                      Prng &rng);

} // namespace painter
