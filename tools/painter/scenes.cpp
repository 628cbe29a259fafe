/*
 * Composes whole pictures from back to front, out of painters for rooms, people, flowers and
 * tables. Each scene hashes a fixed name into a seed and splits off generators for its parts, so
 * one part can draw more numbers without changing the others. Out-of-focus parts go through
 * `softLayer`, sharp ones are painted straight on the image, and `finish` lays light and vignette
 * over the result. The order of the splits, and of the draws from one generator, is part of the
 * picture: swap two and the same seed paints something else.
 */
#include "scenes.h"

#include "flora.h"
#include "paint_kit.h"
#include "palette.h"
#include "people.h"
#include "places.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace painter {
namespace {

// FNV-1a of the picture's name, mixed with its number: every picture has its own stable seed.
std::uint64_t seedFor(std::string_view name, int index = 0)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        // Plain `char` is signed on some platforms; without the cast a byte above 127 would be
        // sign-extended and give another seed there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    // Number 0 leaves the hash as it is. The multiplier is odd, so different numbers still give
    // different products modulo 2^64, and thus different seeds for one name.
    return hash ^ (static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull);
}

// A layer painted by `paint` on a transparent canvas and then softened, as out-of-focus parts of a photograph.
QImage softLayer(QSize size, int blurRadius, const std::function<void(QPainter &)> &paint)
{
    // `paint` runs once, before this function returns, so callers can let their lambdas capture
    // local generators and styles by reference.
    QImage layer = newCanvas(size, Qt::transparent);
    {
        // The inner scope ends the painter before `blur` touches the pixels; a `QImage` should not
        // be changed directly while a painter is active on it.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    blur(layer, blurRadius);
    return layer;
}

// Called last in each scene, so that light and vignette also cover people, flowers and table and
// tie the layers together. `light` may lie outside `area`: the scenes put it above the top edge,
// with a negative y.
void finish(QPainter &p, const QRectF &area, QPointF light, qreal vignette)
{
    paintWarmLight(p, area, light, 0.45);
    paintVignette(p, area, vignette);
}

// Works in local coordinates: `at` becomes the origin near the pivot, the blades run `size` along
// +x and the handles sit behind it. `angle` is in degrees, and since y points down a negative one
// lifts the tips: -12 makes them point slightly up to the right.
void paintScissors(QPainter &p, QPointF at, qreal size, qreal angle)
{
    p.save();
    // Set here because the scenes paint on their image without turning this hint on themselves;
    // save and restore keep the change from reaching the caller.
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    p.rotate(angle);
    paintShadow(p, QPointF(size * 0.3, size * 0.12), size * 0.9, size * 0.3, 0.3);
    p.setPen(Qt::NoPen);
    // The two halves are mirror images about the x axis. Each blade's base crosses that axis, from
    // 0.04 to -0.05 of `size`, so the halves overlap at the pivot.
    for (const qreal side : {-1.0, 1.0}) {
        QLinearGradient steel(0, -size * 0.1, 0, size * 0.1);
        steel.setColorAt(0, QColor(0xE4E8EA));
        steel.setColorAt(1, QColor(0x8A9296));
        p.setBrush(steel);
        QPolygonF blade;
        blade << QPointF(0, side * size * 0.04) << QPointF(size, side * size * 0.02) << QPointF(size, 0)
              << QPointF(0, -side * size * 0.05);
        p.drawPolygon(blade);
        p.setPen(QPen(palette::darkRed, size * 0.07));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(-size * 0.22, side * size * 0.14), size * 0.17, size * 0.11);
        // Without this reset the second blade would get the thick red outline meant for the
        // handles. The steel brush needs no such step, as each pass sets it again.
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

// `at` is the middle of the spool. With radius 38 the band's rectangle runs from 13.3 above it to
// 9.5 below; an ellipse rounds the lower edge and another, painted later, covers the upper edge as
// the top face.
void paintRibbonSpool(QPainter &p, QPointF at, qreal radius, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintShadow(p, at + QPointF(radius * 0.2, radius * 0.55), radius * 1.3, radius * 0.5, 0.35);
    const QRectF side(at.x() - radius, at.y() - radius * 0.5, radius * 2, radius);
    QLinearGradient band(side.topLeft(), side.topRight());
    // The gradient runs only from left to right, dark at both ends, which makes the flat rectangle
    // look round. The lower ellipse uses the same brush, so no seam shows between them.
    band.setColorAt(0, deepen(colour, 0.3));
    band.setColorAt(0.4, brighten(colour, 0.2));
    band.setColorAt(1, deepen(colour, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(side.left(), at.y() - radius * 0.35, side.width(), radius * 0.6));
    p.drawEllipse(QPointF(at.x(), at.y() + radius * 0.25), radius, radius * 0.35);
    p.setBrush(brighten(colour, 0.1));
    p.drawEllipse(QPointF(at.x(), at.y() - radius * 0.35), radius, radius * 0.35);
    p.setBrush(QColor(0xE8DCC2));
    p.drawEllipse(QPointF(at.x(), at.y() - radius * 0.35), radius * 0.35, radius * 0.12);
    p.restore();
}

// Draws kind, colour, tilt and direction for each place from the caller's generator. Adding a
// place therefore also changes whatever the caller paints with that generator afterwards.
void paintLooseFlowers(QPainter &p, Prng &rng, const QList<QPointF> &places, qreal radius)
{
    for (const QPointF &at : places) {
        // Gives 0 to 7, so `FlowerKind` needs a value for each of these; kinds numbered higher are
        // not picked until this count grows.
        const auto kind = static_cast<FlowerKind>(rng.below(8));
        // `pick` returns a reference into a list that is gone after this statement, so the colour
        // has to be copied.
        const QColor colour = rng.pick(QList<QColor>{palette::pink, palette::blush, palette::cream, QColor(0xF5C542),
                                                     QColor(0xF08A6E), palette::darkRed});
        const qreal tilt = rng.range(-20, 20);
        // Half of the flowers are turned round, so they lie nearly level but point either way: a
        // tilt of 15 becomes 15 or 195 degrees.
        const qreal angle = rng.chance(0.5) ? tilt : tilt + 180;
        paintLooseFlower(p, at, angle, radius, kind, colour, rng);
    }
}

// Someone at the work table: painted in layers around the things on the table, so that arms reach behind the
// bouquets and hands show in front of them.
struct Worker {
    QPointF head;
    qreal radius;
    FigureStyle style;
    // Picture coordinates, used by both `paintArms` and `paintHands`, so the hand painted later
    // lands on the end of the arm painted earlier.
    QPointF leftHand;
    QPointF rightHand;
};

// Must come before the table is painted, which then hides the lower part of the bodies.
void paintBodies(QPainter &p, const QList<Worker> &workers)
{
    for (const Worker &w : workers)
        paintFigureBody(p, w.head, w.radius, w.style);
}

void paintArms(QPainter &p, const QList<Worker> &workers)
{
    for (const Worker &w : workers)
        paintFigureArms(p, w.head, w.radius, w.style, w.leftHand, w.rightHand);
}

// Must come after the held bouquet, so that the fingers close over its wrapping.
void paintHands(QPainter &p, const QList<Worker> &workers)
{
    for (const Worker &w : workers)
        paintFigureHands(p, w.radius, w.style, w.leftHand, w.rightHand);
}

} // namespace

QImage homeHeader(const QPainterPath &wordmark)
{
    const QSize size(1600, 700);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("homeheader"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    // The door is centred at 0.5 × 1600 = 800 and the pavement begins at 0.86 × 700 = 602. The
    // stands below depend on both numbers.
    ShopFrontStyle style{QColor(0xA9553F), true, palette::olive, QColor(0x2F3A33), 0.5, 0.86};
    Prng front = rng.split();
    p.drawImage(0, 0,
                softLayer(size, 1, [&](QPainter &layer) { paintShopFront(layer, area, style, wordmark, front); }));
    Prng stands = rng.split();
    // The stands cover x from 70 to 630 and from 970 to 1530, which leaves a gap centred on the
    // door at 800. Their floor is y = 660, on the pavement. Both draw from one generator in turn,
    // so their flowers differ.
    paintFlowerStand(p, QRectF(70, 330, 560, 330), 2, stands);
    paintFlowerStand(p, QRectF(970, 330, 560, 330), 2, stands);
    finish(p, area, QPointF(200, -200), 0.35);
    return image;
}

QImage shopExterior(const QPainterPath &wordmark)
{
    const QSize size(1600, 1000);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("zelvano-elsward-winkel-04"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    ShopFrontStyle style{QColor(0xE6DAC2), false, palette::darkRed, palette::oliveDeep, 0.8, 0.8};
    Prng front = rng.split();
    p.drawImage(0, 0,
                softLayer(size, 1, [&](QPainter &layer) { paintShopFront(layer, area, style, wordmark, front); }));
    Prng stand = rng.split();
    // Ends at x = 1090, clear of the door centred at 0.8 × 1600 = 1280, with its floor at y = 930,
    // below the pavement's top at 800.
    paintFlowerStand(p, QRectF(90, 500, 1000, 430), 3, stand);
    // Out-of-focus leaves of a street tree in the corner.
    Prng tree = rng.split();
    p.drawImage(0, 0, softLayer(size, 9, [&](QPainter &layer) {
                    for (int i = 0; i < 60; ++i) {
                        // Drawn in a statement of its own, because the order in which constructor
                        // arguments are evaluated is not fixed and x and y could swap numbers
                        // between compilers.
                        const qreal x = tree.range(-100, 420);
                        const QPointF base(x, tree.range(-120, 200));
                        const qreal angle = tree.range(0, 360);
                        const qreal length = tree.range(80, 160);
                        paintLeaf(layer, base, angle, length, 34, jitter(palette::leafDeep, tree, 0.25));
                    }
                }));
    finish(p, area, QPointF(1400, -200), 0.4);
    return image;
}

QImage shopInterior()
{
    const QSize size(1600, 1000);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("zelvano-elsward-winkel-01"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    Prng room = rng.split();
    // Blur falls with distance: 5 for the room, 2 for the flower stand, none for the counter and
    // what lies on it.
    p.drawImage(0, 0, softLayer(size, 5, [&](QPainter &layer) { paintShopInterior(layer, area, room); }));
    Prng stand = rng.split();
    p.drawImage(0, 0, softLayer(size, 2, [&](QPainter &layer) {
                    paintFlowerStand(layer, QRectF(30, 380, 760, 560), 3, stand);
                }));
    paintTable(p, QRectF(880, 650, 760, 110), 260, palette::woodDark);
    Prng counter = rng.split();
    BouquetStyle jug = bouquetStyle(0, Holder::Jug, counter);
    paintBouquetInHolder(p, QPointF(1180, 545), 120, jug, counter);
    paintRibbonSpool(p, QPointF(1420, 700), 38, palette::darkRed);
    paintRibbonSpool(p, QPointF(1500, 690), 32, palette::olive);
    paintScissors(p, QPointF(960, 725), 110, -12);
    finish(p, area, QPointF(200, -150), 0.35);
    return image;
}

QImage peopleArranging()
{
    const QSize size(1600, 1000);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("speciale-mensen-01"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    Prng room = rng.split();
    p.drawImage(0, 0, softLayer(size, 8, [&](QPainter &layer) { paintShopInterior(layer, area, room); }));

    Prng who = rng.split();
    // The neck of the middle bouquet; the hands of its holder are offsets from it, so moving this
    // point moves both together.
    const QPointF held(800, 770);
    QList<Worker> workers;
    workers.append({{390, 330}, 62, figureStyle(who), {335, 735}, {445, 705}});
    workers.append({{800, 290}, 66, figureStyle(who), held + QPointF(-18, 40), held + QPointF(16, 28)});
    workers.append({{1215, 340}, 60, figureStyle(who), {1140, 740}, {1290, 720}});
    paintBodies(p, workers);
    // Reaches 40 past both sides of the picture, and its front edge ends at 640 + 230 + 140 =
    // 1010, below the bottom at 1000, so no end of the table shows.
    paintTable(p, QRectF(-40, 640, 1680, 230), 140, palette::wood);
    // After the table, so the arms rest on it, but before the vase and jug, which then stand in
    // front of them.
    paintArms(p, workers);

    Prng things = rng.split();
    BouquetStyle vase = bouquetStyle(5, Holder::GlassVase, things);
    paintBouquetInHolder(p, QPointF(390, 680), 115, vase, things);
    BouquetStyle jug = bouquetStyle(3, Holder::Jug, things);
    paintBouquetInHolder(p, QPointF(1215, 690), 110, jug, things);
    paintLooseFlowers(p, things, {{620, 800}, {980, 830}, {1450, 790}, {160, 820}}, 26);
    paintScissors(p, QPointF(560, 700), 100, 20);
    paintRibbonSpool(p, QPointF(1040, 720), 34, palette::pink);
    // The middle one holds up a finished bouquet.
    BouquetStyle wrapped = bouquetStyle(1, Holder::PaperWrap, things);
    paintBouquet(p, held, 125, wrapped, things);
    paintHands(p, workers);
    finish(p, area, QPointF(150, -150), 0.35);
    return image;
}

QImage workAndLearn()
{
    const QSize size(1600, 800);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("zelvano-werken-en-leren"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    Prng house = rng.split();
    p.drawImage(0, 0, softLayer(size, 7, [&](QPainter &layer) { paintGreenhouse(layer, area, house); }));

    Prng who = rng.split();
    const QPointF held(430, 660);
    QList<Worker> workers;
    // The teacher stands behind and points at the vase; two learners sit at the table.
    workers.append({{1300, 185}, 60, figureStyle(who), {975, 540}, {1380, 590}});
    // `last()` is the teacher only until the next append, so this has to stay here. Overriding the
    // style after `figureStyle` leaves the draws for the two learners unchanged.
    workers.last().style.hasApron = true;
    workers.append({{430, 300}, 58, figureStyle(who), held + QPointF(-20, 60), held + QPointF(18, 42)});
    workers.append({{860, 315}, 56, figureStyle(who), {825, 665}, {935, 650}});
    paintBodies(p, workers);
    paintTable(p, QRectF(-40, 540, 1680, 170), 100, palette::wood);
    paintArms(p, workers);

    Prng things = rng.split();
    BouquetStyle second = bouquetStyle(6, Holder::GlassVase, things);
    paintBouquetInHolder(p, QPointF(880, 600), 90, second, things);
    paintLooseFlowers(p, things, {{180, 640}, {640, 680}, {1120, 650}, {1460, 670}}, 22);
    paintRibbonSpool(p, QPointF(1260, 600), 30, palette::olive);
    paintScissors(p, QPointF(1030, 690), 90, -25);
    BouquetStyle first = bouquetStyle(2, Holder::PaperWrap, things);
    paintBouquet(p, held, 105, first, things);
    paintHands(p, workers);
    finish(p, area, QPointF(800, -300), 0.3);
    return image;
}

QImage team()
{
    const QSize size(1600, 800);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("company-header"));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    Prng room = rng.split();
    // The room is larger than the picture, so its borders are cut off: 100 on the left and right,
    // 60 at the top and 140 at the bottom.
    p.drawImage(0, 0, softLayer(size, 9, [&](QPainter &layer) {
                    paintShopInterior(layer, QRectF(-100, -60, 1800, 1000), room);
                }));

    // The three arrays belong together by index. A new person needs an entry in each; an entry
    // left out would still compile and become zero or false.
    const std::array<QPointF, 5> heads{{{250, 270}, {540, 235}, {810, 260}, {1075, 225}, {1355, 265}}};
    const std::array<qreal, 5> radii{{58, 62, 59, 63, 58}};
    const std::array<bool, 5> holdsBouquet{{false, true, false, true, false}};
    std::array<FigureStyle, 5> styles;
    Prng who = rng.split();
    for (size_t i = 0; i < heads.size(); ++i) {
        styles[i] = figureStyle(who);
        paintFigureBody(p, heads[i], radii[i], styles[i]);
    }
    paintTable(p, QRectF(-40, 600, 1680, 90), 140, palette::woodDark);
    Prng things = rng.split();
    for (size_t i = 0; i < heads.size(); ++i) {
        const QPointF head = heads[i];
        const qreal r = radii[i];
        // Arms, bouquet and hands are finished per person here, so someone further right is
        // painted over the neighbour on the left where they overlap.
        if (holdsBouquet[i]) {
            const QPointF neck(head.x(), 630);
            const QPointF leftHand = neck + QPointF(-18, 40);
            const QPointF rightHand = neck + QPointF(16, 28);
            paintFigureArms(p, head, r, styles[i], leftHand, rightHand);
            BouquetStyle style = bouquetStyle(static_cast<int>(i) * 3, Holder::PaperWrap, things);
            paintBouquet(p, neck, 105, style, things);
            paintFigureHands(p, r, styles[i], leftHand, rightHand);
        } else {
            // Empty hands rest on the table top, which spans y from 600 to 690. For the first
            // head, at x = 250 with r = 58, they come to about x = 180 and 325.
            paintFigureArms(p, head, r, styles[i], QPointF(head.x() - 1.2 * r, 630), QPointF(head.x() + 1.3 * r, 640));
        }
    }
    BouquetStyle left = bouquetStyle(4, Holder::Bucket, things);
    paintBouquetInHolder(p, QPointF(40, 690), 150, left, things);
    BouquetStyle right = bouquetStyle(7, Holder::Bucket, things);
    paintBouquetInHolder(p, QPointF(1570, 700), 150, right, things);
    finish(p, area, QPointF(300, -250), 0.35);
    return image;
}

// `variant` enters the seed and also picks place, head position and bouquet directly. Variant 0
// gives the greenhouse, head x 392 and bouquet style 1; variant 1 gives the shop, head x 416 and
// style 6.
QImage portraitWithFlowers(int variant)
{
    const QSize size(800, 1200);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("speciale-mensen-vertikaal", variant));
    QImage image = newCanvas(size, Qt::white);
    QPainter p(&image);
    Prng place = rng.split();
    p.drawImage(0, 0, softLayer(size, 11, [&](QPainter &layer) {
                    if (variant % 2 == 0)
                        paintGreenhouse(layer, QRectF(-400, 0, 1600, 1200), place);
                    else
                        paintShopInterior(layer, QRectF(-500, -100, 1800, 1300), place);
                }));
    Prng who = rng.split();
    FigureStyle style = figureStyle(who);
    style.hasApron = true;
    const QPointF head(400 + (variant % 2 ? 16 : -8), 300);
    const qreal r = 118;
    paintFigureBody(p, head, r, style);
    const QPointF neck(405, 1010);
    const QPointF leftHand = neck + QPointF(-30, 70);
    const QPointF rightHand = neck + QPointF(28, 50);
    paintFigureArms(p, head, r, style, leftHand, rightHand);
    Prng flowers = rng.split();
    const BouquetStyle bouquet = bouquetStyle(variant * 5 + 1, Holder::PaperWrap, flowers);
    paintBouquet(p, neck, 185, bouquet, flowers);
    paintFigureHands(p, r, style, leftHand, rightHand);
    finish(p, area, QPointF(100, -100), 0.35);
    return image;
}

QImage bouquetPhoto(int index)
{
    const QSize size(760, 1000);
    const QRectF area(QPointF(0, 0), size);
    Prng rng(seedFor("Zelvano_Boeket", index));
    static const std::array<QColor, 8> walls{{QColor(0xF3EBDD), QColor(0xF2DCD6), QColor(0xD5DDC6), QColor(0xD9E1E6),
                                              QColor(0xE4DED6), QColor(0xE9E6C8), QColor(0x3E4A3F), QColor(0xE8CFC0)}};
    static const std::array<QColor, 4> tables{{QColor(0xC9A57A), QColor(0xECE8E2), QColor(0x6B4A32), QColor(0xE6DCCB)}};
    static const std::array<Holder, 3> holders{{Holder::GlassVase, Holder::PaperWrap, Holder::Jug}};

    // 5 and 8 share no factor, so eight indexes in a row use each wall once: 0 to 7 give 3, 0, 5,
    // 2, 7, 4, 1, 6. `index` must not be negative, or the remainder could be too.
    const QColor wall = walls[static_cast<size_t>((index * 5 + 3) % 8)];
    // An index 8 higher has the same wall but another holder: 0, 8 and 16 give glass vase, jug and
    // paper wrap. Each pair of wall and holder thus appears once in indexes 0 to 23.
    const Holder holder = holders[static_cast<size_t>((index * 2 + index / 8) % 3)];
    QImage image = newCanvas(size, wall);
    QPainter p(&image);
    Prng backdrop = rng.split();
    const bool standing = holder != Holder::PaperWrap;
    // Drawn even for a wrapped bouquet, which shows no table, so the flowers' generator is split
    // from the same state whatever the holder.
    const QColor table = tables[static_cast<size_t>(rng.below(static_cast<int>(tables.size())))];
    p.drawImage(0, 0, softLayer(size, 6, [&](QPainter &layer) {
                    fillVertical(layer, area, brighten(wall, 0.12), deepen(wall, 0.12));
                    const qreal x = backdrop.range(150, 600);
                    paintGlow(layer, QPointF(x, backdrop.range(100, 400)), 520, withAlpha(brighten(wall, 0.5), 0.6));
                    paintBokeh(layer, area, backdrop, 10, {withAlpha(brighten(wall, 0.6), 0.35)}, 30, 90);
                    if (standing)
                        fillVertical(layer, QRectF(0, 780, 760, 220), table, deepen(table, 0.2));
                }));
    Prng flowers = rng.split();
    BouquetStyle style = bouquetStyle(index, holder, flowers);
    // Added after the style is drawn: four more heads than the style asks for, without using
    // another random number.
    style.headCount += 4;
    if (standing)
        paintBouquetInHolder(p, QPointF(380, 640), 245, style, flowers);
    else
        paintBouquet(p, QPointF(380, 640), 240, style, flowers);
    // A dark wall gets a weaker vignette. Only 0x3E4A3F qualifies, with a lightness of about 0.27;
    // index 7 is the first to use it.
    finish(p, area, QPointF(120, -80), wall.lightnessF() < 0.4 ? 0.2 : 0.28);
    return image;
}

} // namespace painter
