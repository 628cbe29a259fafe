#pragma once

#include <QEasingCurve>
#include <QObject>

/// The iOS-style page transition: the new page slides in from the right edge while the old one moves a third
/// of the way out to the left.
class PageTransition : public QObject {
    Q_OBJECT
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(double parallax READ parallax CONSTANT)
    Q_PROPERTY(int easingType READ easingType CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static int duration() { return 400; }
    /// How far the page underneath moves, as a fraction of the page width.
    [[nodiscard]] static double parallax() { return 1.0 / 3.0; }
    /// A QEasingCurve::Type (QML: Easing.OutCubic).
    [[nodiscard]] static int easingType() { return QEasingCurve::OutCubic; }
};
