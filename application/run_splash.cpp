/*
 * Turns the splash's linear progress into an eased growth value and supplies its page colour and
 * image paths.
 */
#include "run_splash.h"

#include "theme/current_theme.h"

#include <QPointF>
#include <algorithm>

using namespace Qt::StringLiterals;

RunSplashState::RunSplashState(QObject *parent)
    : QObject(parent)
{}

QEasingCurve RunSplashState::easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void RunSplashState::setProgress(double progress)
{
    // Clamped before the comparison, so 1.2 arriving after 1.0 emits nothing.
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

double RunSplashState::animation() const
{
    // Built on the first call and kept, as each read of flowerSize() comes through here too.
    static const QEasingCurve curve = easeOut();
    return std::clamp(curve.valueForProgress(m_progress), 0.0, 1.0);
}

QColor RunSplashState::pageColor()
{
    return QColor::fromRgba(CurrentTheme::toolkitLightBackground);
}

QString RunSplashState::flowerImage()
{
    return u"assets/images/splash/flower.png"_s;
}

QString RunSplashState::poweredByImage()
{
    return u"assets/images/splash/powered_by.png"_s;
}
