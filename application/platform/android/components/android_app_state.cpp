/*
 * Turns the view's width into a navigation layout and into a controller value that runs between 0
 * for the bar and 1 for the rail. setViewWidth picks the layout, then places the controller,
 * starts a run or leaves it as it is. While a run lasts, animation ticks store the new value, and
 * its end places the controller at the target. The sizes and offsets of bar and rail are not
 * stored but computed on reading from that value and the run's curve direction, so a change to
 * either must be followed by valuesChanged.
 */
#include "platform/android/components/android_app_state.h"

#include "constants/screen_size.h"
#include "platform/android/screen_selected.h"

#include <cmath>

using Animations::RunDirection;

namespace {

double linear(double t)
{
    return t;
}

RunDirection opposite(RunDirection direction)
{
    return direction == RunDirection::Forward ? RunDirection::Reverse : RunDirection::Forward;
}

} // namespace

AndroidAppState::AndroidAppState(QObject *parent)
    : QObject(parent)
{
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &AndroidAppState::onAnimationValue);
    connect(&m_animation, &QAbstractAnimation::finished, this, &AndroidAppState::onAnimationFinished);
}

AndroidAppState::~AndroidAppState()
{
    // Disconnecting comes first, so that stopping the animation cannot call back into an object
    // that is being destroyed.
    m_animation.disconnect(this);
    m_animation.stop();
}

void AndroidAppState::setViewWidth(double width)
{
    // A view that is not laid out yet (or a bad value) says nothing about the layout it will want; placing the
    // controller for it would make the real first width animate.
    if (!std::isfinite(width) || width <= 0 || (m_controllerValueSet && width == m_viewWidth)) {
        return;
    }
    m_viewWidth = width;

    const bool wantsRail = width > ScreenSize::railAboveWidth;
    const bool railLayout = wantsRail && !(width > ScreenSize::extendedRailAboveWidth);
    const bool extendedRailLayout = wantsRail && width > ScreenSize::extendedRailAboveWidth;
    const bool layoutChanges = railLayout != m_railLayout || extendedRailLayout != m_extendedRailLayout;
    // Stored before the controller moves: placeAt and runTowards emit valuesChanged, and whoever
    // reacts to it already reads the new layout.
    m_railLayout = railLayout;
    m_extendedRailLayout = extendedRailLayout;

    if (!m_controllerValueSet) {
        // The first layout shows at once; only later width changes animate.
        m_controllerValueSet = true;
        placeAt(wantsRail ? 1.0 : 0.0);
    } else if (wantsRail) {
        // A controller at the rail or on its way there is left alone, so widening from rail to
        // extended rail, or resizing during a run, does not restart it.
        if (m_status != ControllerStatus::Forward && m_status != ControllerStatus::Completed) {
            runTowards(1.0);
        }
    } else if (m_status != ControllerStatus::Reverse && m_status != ControllerStatus::Dismissed) {
        runTowards(0.0);
    }

    emit viewWidthChanged();
    if (layoutChanges) {
        emit layoutChanged();
    }
}

void AndroidAppState::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft) {
        return;
    }
    m_rightToLeft = rightToLeft;
    emit rightToLeftChanged();
    // railOffset takes its sign from the reading direction, so a derived value can change while
    // the controller rests.
    emit valuesChanged();
}

void AndroidAppState::handleScreenChanged(int index)
{
    if (!ScreenSelected::fromIndex(index) || index == m_selectedScreen) {
        return;
    }
    m_selectedScreen = index;
    emit selectedScreenChanged();
}

double AndroidAppState::railAnimationValue() const
{
    return Animations::intervalCurve(m_value, 0.5, 1.0, linear);
}

double AndroidAppState::barAnimationValue() const
{
    return 1.0 - Animations::intervalCurve(m_value, 0.0, 0.5, linear);
}

double AndroidAppState::railWidthFactor() const
{
    return Animations::sizeAnimation(railAnimationValue(), railDirection());
}

double AndroidAppState::railOffset() const
{
    const double start = m_rightToLeft ? 1.0 : -1.0;
    return start * (1.0 - Animations::offsetAnimation(railAnimationValue(), railDirection()));
}

double AndroidAppState::barHeightFactor() const
{
    return Animations::sizeAnimation(barAnimationValue(), barDirection());
}

double AndroidAppState::barOffset() const
{
    return 1.0 - Animations::offsetAnimation(barAnimationValue(), barDirection());
}

RunDirection AndroidAppState::railDirection() const
{
    // At rest the forward curves apply (both curves agree at the ends).
    return m_curveDirection.value_or(RunDirection::Forward);
}

RunDirection AndroidAppState::barDirection() const
{
    // The bar animation runs against the controller; at rest it too uses its forward curves.
    return m_curveDirection ? opposite(*m_curveDirection) : RunDirection::Forward;
}

void AndroidAppState::runTowards(double target)
{
    m_animation.stop();
    // The time shrinks with the distance left, which keeps the speed the same: from 0.3 to 1.0 it
    // is 1000 × 0.7 = 700 ms.
    const int duration = qRound(controllerDuration() * std::abs(target - m_value));
    if (duration <= 0) {
        placeAt(target);
        return;
    }
    m_target = target;
    m_status = target > m_value ? ControllerStatus::Forward : ControllerStatus::Reverse;
    // Turned back at 0.7, a run to the rail has a railAnimationValue of 0.4, a third of the way
    // through the forward size interval 0.2..0.8. The reverse interval already ends at 0.2, so
    // changing curves there would snap the rail to full width.
    if (!m_curveDirection) {
        m_curveDirection = m_status == ControllerStatus::Forward ? RunDirection::Forward : RunDirection::Reverse;
    }
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.setDuration(duration);
    m_animation.start();
    emit valuesChanged();
}

void AndroidAppState::placeAt(double value)
{
    m_animation.stop();
    m_value = value;
    m_target = value;
    m_status = value >= 1.0 ? ControllerStatus::Completed : ControllerStatus::Dismissed;
    m_curveDirection.reset();
    emit valuesChanged();
}

void AndroidAppState::onAnimationValue(const QVariant &value)
{
    // Setting the start and end of a stopped animation also reports values; only a running one speaks for the
    // controller.
    if (m_animation.state() != QAbstractAnimation::Running) {
        return;
    }
    m_value = value.toDouble();
    emit valuesChanged();
}

void AndroidAppState::onAnimationFinished()
{
    placeAt(m_target);
}
