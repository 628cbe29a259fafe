#pragma once

#include "prng.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

/// Stylised people seen from the front, from the waist up, with simple smiling faces.
namespace painter {

enum class HairStyle { Short, Long, Bun, Curly, Scarf };

struct FigureStyle {
    QColor skin;
    QColor hair; // or the headscarf
    QColor shirt;
    QColor apron;
    HairStyle hairStyle = HairStyle::Short;
    bool hasApron = true;
    bool hasShortSleeves = false;
};

[[nodiscard]] FigureStyle figureStyle(Prng &rng);

/// Head, neck and torso; the torso runs 9 head radii below the shoulders, so frame it or cover it.
void paintFigureBody(QPainter &p, QPointF head, qreal headRadius, const FigureStyle &style);
/// Both arms with their hands. Paint them over the table they reach across; when the hands hold something painted
/// afterwards, paint the hands again on top with `paintFigureHands`.
void paintFigureArms(QPainter &p, QPointF head, qreal headRadius, const FigureStyle &style, QPointF leftHand,
                     QPointF rightHand);
/// The hands alone, for hands that hold something painted after the arms (a bouquet held in front).
void paintFigureHands(QPainter &p, qreal headRadius, const FigureStyle &style, QPointF leftHand, QPointF rightHand);

} // namespace painter
