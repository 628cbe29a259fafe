/*
 * Keeps the last good view size, the pixel ratio and the desktop's text scale, and derives font
 * sizes from them. Layouts arrive through update(), font changes through an event filter on the
 * application. Both paths store and emit metricsChanged() only when a value really differs, which
 * spares QML needless re-evaluation.
 */
#include "responsive.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

Responsive::Responsive(QObject *parent)
    : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        setDesktopPointSize(QGuiApplication::font().pointSizeF());
        application->installEventFilter(this);
    }
}

bool Responsive::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance())
        setDesktopPointSize(QGuiApplication::font().pointSizeF());
    return QObject::eventFilter(watched, event);
}

double Responsive::textScaleFor(double desktopPointSize)
{
    // Written as a negation so that NaN is caught too; Qt reports -1 for a font set in pixels.
    if (!(desktopPointSize > 0) || !std::isfinite(desktopPointSize))
        return 1;
    // 16.5 pt gives 1.5, 9 pt is raised to 1 and 44 pt is held at 3.
    return std::clamp(desktopPointSize / usualDesktopPointSize, 1.0, largestTextScale);
}

void Responsive::setDesktopPointSize(double pointSize)
{
    const double scale = textScaleFor(pointSize);
    if (scale == m_textScale)
        return;
    m_textScale = scale;
    emit metricsChanged();
}

void Responsive::update(double width, double height, double pixelRatio)
{
    // A view without area (minimised, or not laid out yet) would make the aspect ratio infinite or NaN.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return;
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    if (width == m_width && height == m_height && ratio == m_pixelRatio)
        return;
    m_width = width;
    m_height = height;
    m_pixelRatio = ratio;
    emit metricsChanged();
}

double Responsive::aspectRatio() const
{
    return hasLayout() ? m_width / m_height : 0;
}

bool Responsive::isPhone() const
{
    // The shorter side decides: 400 × 800 and 800 × 400 are both phones.
    return isPortrait() ? m_width <= phoneLimit : m_height <= phoneLimit;
}

double Responsive::fontSizeFor(int nominal, double width, double height, double pixelRatio)
{
    if (!(width > 0) || !(height > 0))
        return 0;
    const double n = nominal;
    const double aspect = width / height;
    // For nominal 20 at 400 × 800 and pixel ratio 2: 20 × ((160 + 80) + 2 × 0.5) / 2.08 / 100 ≈
    // 23.2.
    return n * ((n * height / 100 + n * width / 100) + pixelRatio * aspect) / 2.08 / 100;
}

double Responsive::fontSize(int nominal) const
{
    return fontSizeFor(nominal, m_width, m_height, m_pixelRatio) * m_textScale;
}
