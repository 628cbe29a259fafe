/*
 * Draws waist-up people with QPainter from a randomly chosen look. figureStyle settles colours,
 * hair and clothing once; the painting functions then take the same style and head radius, so that
 * separately painted parts match. The body is painted from back to front in one call, while arms
 * and hands have calls of their own, which lets a caller put a table or a bouquet in between.
 * Lengths are multiples of the head radius, so a figure scales with that one number. The private
 * helpers leave their pen and brush set, and the public functions restore the painter.
 */
#include "people.h"

#include "paint_kit.h"
#include "palette.h"

#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace painter {

// The draws share one generator, so adding, removing or reordering one changes what the later
// draws get, in this figure and in what is painted after it.
FigureStyle figureStyle(Prng &rng)
{
    FigureStyle style;
    style.skin = rng.pick(QList<QColor>{QColor(0xF3CDB0), QColor(0xE2AE88), QColor(0xC98C5E), QColor(0x9A6440),
                                        QColor(0xF6D9C6), QColor(0xB07650), QColor(0x7A4A2E)});
    style.hair = rng.pick(QList<QColor>{QColor(0x2B1D14), QColor(0x5A3825), QColor(0x9C5430), QColor(0xD5AE6A),
                                        QColor(0x8C8783), QColor(0x1E1A1A), QColor(0x6E4A2C)});
    style.shirt = rng.pick(QList<QColor>{QColor(0xF7F4EE), QColor(0xD5E0EA), QColor(0xF0CFC2), QColor(0x9DB7A0),
                                         QColor(0xE8D7A8), QColor(0x6E8CA8), QColor(0xB5505A), QColor(0x3F5A73)});
    style.apron = jitter(palette::olive, rng, 0.08);
    // HairStyle has five enumerators counted from 0, and this bound has to grow with them, or a
    // new style would never be picked.
    style.hairStyle = static_cast<HairStyle>(rng.below(5));
    // A scarf reuses the hair field for its cloth colour, replacing the pick made above. The extra
    // draw happens only in this case, so it shifts the apron and sleeve draws below.
    if (style.hairStyle == HairStyle::Scarf)
        style.hair = rng.pick(QList<QColor>{QColor(0xB86B77), QColor(0x7E9A86), QColor(0x2F3E5C), QColor(0xC27A4E)});
    style.hasApron = rng.chance(0.75);
    style.hasShortSleeves = rng.chance(0.35);
    return style;
}

namespace {

// side is -1 for the left of the picture and 1 for the right. The point lies 0.4r inside the
// torso's 1.74r half-width, and half the 0.86r sleeve stroke brings the arm out to 1.77r, just
// over the torso's edge.
QPointF shoulderPoint(QPointF head, qreal r, qreal side)
{
    return head + QPointF(side * 1.34 * r, 2.35 * r);
}

void paintBackHair(QPainter &p, QPointF head, qreal r, const FigureStyle &style)
{
    p.setPen(Qt::NoPen);
    QLinearGradient gradient(head + QPointF(0, -r), head + QPointF(0, 3 * r));
    gradient.setColorAt(0, brighten(style.hair, 0.1));
    gradient.setColorAt(1, deepen(style.hair, 0.25));
    p.setBrush(gradient);
    switch (style.hairStyle) {
    case HairStyle::Long: {
        QPainterPath back;
        back.moveTo(head + QPointF(-0.95 * r, -0.2 * r));
        back.cubicTo(head + QPointF(-1.25 * r, 1.2 * r), head + QPointF(-1.35 * r, 2.2 * r),
                     head + QPointF(-1.05 * r, 2.9 * r));
        back.lineTo(head + QPointF(1.05 * r, 2.9 * r));
        back.cubicTo(head + QPointF(1.35 * r, 2.2 * r), head + QPointF(1.25 * r, 1.2 * r),
                     head + QPointF(0.95 * r, -0.2 * r));
        back.closeSubpath();
        p.drawPath(back);
        break;
    }
    // The knot spans from -1.54r to -0.7r, so its top shows above the head, whose upper edge is at
    // -0.96r; the face and front hair cover its lower part.
    case HairStyle::Bun:
        p.drawEllipse(head + QPointF(0.1 * r, -1.12 * r), 0.46 * r, 0.42 * r);
        break;
    case HairStyle::Scarf: {
        QPainterPath scarf;
        scarf.addEllipse(head + QPointF(0, -0.02 * r), 1.12 * r, 1.22 * r);
        QPainterPath drape;
        drape.moveTo(head + QPointF(-1.05 * r, 0.2 * r));
        drape.cubicTo(head + QPointF(-1.2 * r, 1.5 * r), head + QPointF(-1.7 * r, 2.2 * r),
                      head + QPointF(-1.5 * r, 3.0 * r));
        drape.lineTo(head + QPointF(1.5 * r, 3.0 * r));
        drape.cubicTo(head + QPointF(1.7 * r, 2.2 * r), head + QPointF(1.2 * r, 1.5 * r),
                      head + QPointF(1.05 * r, 0.2 * r));
        drape.closeSubpath();
        QLinearGradient cloth(head + QPointF(-1.5 * r, 0), head + QPointF(1.5 * r, 0));
        cloth.setColorAt(0, deepen(style.hair, 0.25));
        cloth.setColorAt(0.35, brighten(style.hair, 0.15));
        cloth.setColorAt(1, deepen(style.hair, 0.3));
        p.setBrush(cloth);
        // united() merges the two outlines into one. Simply adding both to one path would, with
        // QPainterPath's default odd-even fill, leave a hole where they overlap.
        p.drawPath(scarf.united(drape));
        break;
    }
    case HairStyle::Short:
    case HairStyle::Curly:
        break;
    }
}

// Painted after the face, so it must leave the features clear. phase is the x offset, in head
// radii, of the point where the hairline parts: 0 for long hair, -0.2 otherwise. The curly and
// scarf cases ignore it.
void paintFrontHair(QPainter &p, QPointF head, qreal r, const FigureStyle &style, qreal phase)
{
    QRadialGradient gradient(head + QPointF(-0.35 * r, -0.8 * r), 1.6 * r);
    gradient.setColorAt(0, brighten(style.hair, 0.25));
    gradient.setColorAt(1, deepen(style.hair, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    switch (style.hairStyle) {
    case HairStyle::Short:
    case HairStyle::Bun:
    case HairStyle::Long: {
        // Long hair falls to 1.1r, past the chin at 1.04r; the other two cuts end at 0.15r, beside
        // the ears.
        const qreal sideDrop = style.hairStyle == HairStyle::Long ? 1.1 * r : 0.15 * r;
        QPainterPath cap;
        cap.moveTo(head + QPointF(-0.93 * r, sideDrop));
        cap.cubicTo(head + QPointF(-1.12 * r, -1.3 * r), head + QPointF(1.12 * r, -1.3 * r),
                    head + QPointF(0.93 * r, sideDrop));
        cap.cubicTo(head + QPointF(0.85 * r, -0.2 * r), head + QPointF(0.5 * r, -0.45 * r),
                    head + QPointF(phase * r, -0.62 * r));
        cap.cubicTo(head + QPointF(-0.4 * r, -0.4 * r), head + QPointF(-0.8 * r, -0.25 * r),
                    head + QPointF(-0.93 * r, sideDrop));
        p.drawPath(cap);
        break;
    }
    case HairStyle::Curly:
        // Twelve curls step by 200/11, about 18 degrees, from 170 to 370. With 270 pointing up,
        // that runs from just below the left side over the crown to just below the right.
        for (int i = 0; i <= 11; ++i) {
            const QPointF curl = head + polar(170 + i * 200.0 / 11, 0.88 * r) + QPointF(0, -0.08 * r);
            p.drawEllipse(curl, 0.36 * r, 0.34 * r);
        }
        p.drawEllipse(head + QPointF(0, -0.55 * r), 0.75 * r, 0.5 * r);
        break;
    case HairStyle::Scarf:
        break;
    }
}

void paintHand(QPainter &p, QPointF hand, qreal r, const FigureStyle &style)
{
    QRadialGradient gradient(hand + QPointF(-0.1 * r, -0.1 * r), 0.45 * r);
    gradient.setColorAt(0, brighten(style.skin, 0.15));
    gradient.setColorAt(1, deepen(style.skin, 0.15));
    p.setPen(QPen(deepen(style.skin, 0.3), 0.03 * r));
    p.setBrush(gradient);
    p.drawEllipse(hand, 0.3 * r, 0.25 * r);
}

// Each segment is stroked twice, first dark and then 0.08r narrower in the cloth or skin colour,
// which leaves a 0.04r rim on each side. side pushes the elbow outwards and must match the
// shoulder's.
void paintArm(QPainter &p, QPointF shoulder, QPointF hand, qreal r, qreal side, const FigureStyle &style)
{
    // The upper arm hangs close to the body and the forearm comes forward to the hand; a hand far away
    // straightens the arm instead.
    QPointF elbow = shoulder + QPointF(side * 0.28 * r, 2.3 * r);
    // Pulls the elbow a fifth of the way towards the hand. With r = 10, a right shoulder at x = 0
    // and the hand at x = -20, it moves from 2.8 to -1.76.
    elbow.rx() += (hand.x() - elbow.x()) * 0.2;
    // This replaces the hanging elbow instead of adjusting it: the new one lies 48% along the
    // straight line to the hand, pushed 0.25r outwards, so both halves stretch with the distance.
    if (distance(shoulder, hand) > 3.9 * r)
        elbow = shoulder + (hand - shoulder) * 0.48 + QPointF(side * 0.25 * r, 0);
    const QColor sleeve = deepen(style.shirt, 0.06);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(deepen(sleeve, 0.25), 0.86 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow);
    p.setPen(QPen(sleeve, 0.78 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow);
    const QColor forearm = style.hasShortSleeves ? style.skin : sleeve;
    p.setPen(QPen(deepen(forearm, 0.25), 0.66 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, hand);
    p.setPen(QPen(forearm, 0.58 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, hand);
    if (style.hasShortSleeves) {
        p.setPen(QPen(sleeve, 0.8 * r, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, shoulder + (elbow - shoulder) * 0.7);
    }
    paintHand(p, hand, r, style);
}

// Closed, smiling eyes and a small smile: friendly, and the same for everyone.
void paintFace(QPainter &p, QPointF head, qreal r, const FigureStyle &style)
{
    const QColor line = deepen(style.skin, 0.62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 0.065 * r, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts sixteenths of a degree anticlockwise from the right, so 20 to 160 degrees is
    // the upper arc of the box, the curve of a closed eye. The mouth below uses 200 to 340, the
    // lower arc.
    for (const qreal side : {-1.0, 1.0})
        p.drawArc(QRectF(head.x() + side * 0.33 * r - 0.12 * r, head.y() + 0.02 * r, 0.24 * r, 0.16 * r), 20 * 16,
                  140 * 16);
    p.setPen(QPen(deepen(style.skin, 0.45), 0.06 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(head.x() - 0.18 * r, head.y() + 0.32 * r, 0.36 * r, 0.22 * r), 200 * 16, 140 * 16);
}

} // namespace

void paintFigureBody(QPainter &p, QPointF head, qreal r, const FigureStyle &style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintBackHair(p, head, r, style);

    // Neck.
    QLinearGradient neckShade(head + QPointF(-0.3 * r, 0), head + QPointF(0.3 * r, 0));
    neckShade.setColorAt(0, deepen(style.skin, 0.25));
    neckShade.setColorAt(1, deepen(style.skin, 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(neckShade);
    p.drawRoundedRect(QRectF(head.x() - 0.32 * r, head.y() + 0.5 * r, 0.64 * r, 1.3 * r), 0.2 * r, 0.2 * r);

    // Torso.
    const qreal sy = head.y() + 1.55 * r;
    const qreal cx = head.x();
    QPainterPath torso;
    torso.moveTo(cx - 0.45 * r, sy);
    torso.cubicTo(cx - 1.25 * r, sy, cx - 1.72 * r, sy + 0.15 * r, cx - 1.74 * r, sy + 1.0 * r);
    torso.lineTo(cx - 1.6 * r, sy + 9.0 * r);
    torso.lineTo(cx + 1.6 * r, sy + 9.0 * r);
    torso.lineTo(cx + 1.74 * r, sy + 1.0 * r);
    torso.cubicTo(cx + 1.72 * r, sy + 0.15 * r, cx + 1.25 * r, sy, cx + 0.45 * r, sy);
    // The collar curve dips 0.25r, half its control point's depth, to 1.8r below the head centre.
    // The neck rectangle also ends there, so a shorter neck would open a gap above the shirt.
    torso.quadTo(cx, sy + 0.5 * r, cx - 0.45 * r, sy);
    QLinearGradient cloth(QPointF(cx - 1.75 * r, 0), QPointF(cx + 1.75 * r, 0));
    cloth.setColorAt(0, deepen(style.shirt, 0.3));
    cloth.setColorAt(0.35, brighten(style.shirt, 0.12));
    cloth.setColorAt(0.6, style.shirt);
    cloth.setColorAt(1, deepen(style.shirt, 0.35));
    p.setBrush(cloth);
    p.drawPath(torso);

    if (style.hasApron) {
        QPainterPath apron;
        apron.moveTo(cx - 0.8 * r, sy + 0.85 * r);
        apron.lineTo(cx + 0.8 * r, sy + 0.85 * r);
        apron.quadTo(cx + 0.85 * r, sy + 2.2 * r, cx + 1.4 * r, sy + 2.6 * r);
        apron.lineTo(cx + 1.5 * r, sy + 9.0 * r);
        apron.lineTo(cx - 1.5 * r, sy + 9.0 * r);
        apron.lineTo(cx - 1.4 * r, sy + 2.6 * r);
        apron.quadTo(cx - 0.85 * r, sy + 2.2 * r, cx - 0.8 * r, sy + 0.85 * r);
        QLinearGradient fabric(QPointF(cx - 1.5 * r, 0), QPointF(cx + 1.5 * r, 0));
        fabric.setColorAt(0, deepen(style.apron, 0.3));
        fabric.setColorAt(0.4, brighten(style.apron, 0.1));
        fabric.setColorAt(1, deepen(style.apron, 0.35));
        p.setBrush(fabric);
        p.drawPath(apron);
        p.setPen(QPen(deepen(style.apron, 0.15), 0.12 * r, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 0.72 * r, sy + 0.9 * r), QPointF(cx - 0.36 * r, sy - 0.02 * r));
        p.drawLine(QPointF(cx + 0.72 * r, sy + 0.9 * r), QPointF(cx + 0.36 * r, sy - 0.02 * r));
        // The shop's flower, embroidered on the bib.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(palette::cream, 0.9));
        const QPointF badge(cx + 0.38 * r, sy + 1.35 * r);
        // Petals sit 60 degrees apart, and -90 turns the first one straight up. The red centre,
        // painted next, covers their inner tips.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(badge + polar(i * 60 - 90, 0.13 * r), 0.08 * r, 0.08 * r);
        p.setBrush(palette::darkRed);
        p.drawEllipse(badge, 0.07 * r, 0.07 * r);
    }

    // Ears, then the face.
    p.setPen(Qt::NoPen);
    p.setBrush(deepen(style.skin, 0.12));
    p.drawEllipse(head + QPointF(-0.86 * r, 0.1 * r), 0.17 * r, 0.24 * r);
    p.drawEllipse(head + QPointF(0.86 * r, 0.1 * r), 0.17 * r, 0.24 * r);
    QRadialGradient face(head + QPointF(-0.25 * r, -0.3 * r), 1.25 * r);
    face.setColorAt(0, brighten(style.skin, 0.18));
    face.setColorAt(0.7, style.skin);
    face.setColorAt(1, deepen(style.skin, 0.18));
    p.setBrush(face);
    // Inside a scarf the face's half-width shrinks to 0.74r, which leaves a broad band of the
    // cloth, 1.12r from centre to edge, around it.
    const qreal faceScale = style.hairStyle == HairStyle::Scarf ? 0.86 : 1.0;
    p.drawEllipse(head + QPointF(0, 0.04 * r), 0.86 * r * faceScale, 1.0 * r * faceScale);
    // A touch of warmth on the cheeks.
    paintGlow(p, head + QPointF(-0.45 * r, 0.35 * r), 0.3 * r, withAlpha(QColor(0xE07A6A), 0.25));
    paintGlow(p, head + QPointF(0.45 * r, 0.35 * r), 0.3 * r, withAlpha(QColor(0xE07A6A), 0.25));

    paintFace(p, head, r, style);
    paintFrontHair(p, head, r, style, style.hairStyle == HairStyle::Long ? 0.0 : -0.2);
    p.restore();
}

void paintFigureArms(QPainter &p, QPointF head, qreal r, const FigureStyle &style, QPointF leftHand, QPointF rightHand)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Left and right are those of the picture; swapping the hands would cross the arms.
    paintArm(p, shoulderPoint(head, r, -1), leftHand, r, -1, style);
    paintArm(p, shoulderPoint(head, r, 1), rightHand, r, 1, style);
    p.restore();
}

// headRadius and the hand points must equal those given to paintFigureArms, or the first pair of
// hands shows beside the second.
void paintFigureHands(QPainter &p, qreal headRadius, const FigureStyle &style, QPointF leftHand, QPointF rightHand)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintHand(p, leftHand, headRadius, style);
    paintHand(p, rightHand, headRadius, style);
    p.restore();
}

} // namespace painter
