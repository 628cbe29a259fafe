/*
 * Derives card borders, pressed fills and title styles from the theme in effect. Card values come
 * from the Material theme where there is one and from fixed defaults elsewhere; themeChanged
 * passes on each theme change. The static rules work from their arguments alone.
 */
#include "theme/design_elements.h"

#include "theme/custom_colors.h"

DesignElements::DesignElements(const OsFlags &flags, const CurrentTheme &theme, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
{
    connect(&m_theme, &CurrentTheme::changed, this, &DesignElements::themeChanged);
}

QColor DesignElements::cardBorderColor() const
{
    // The opacity replaces the outline's own alpha: 255 × 0.3 = 76.5 rounds up to 77.
    return CustomColors::withOpacity(m_theme.outlineColor(), 0.3);
}

double DesignElements::materialCardRadius() const
{
    // Material 2 cards are rounded by 4 when no theme says otherwise.
    return m_theme.hasMaterialTheme() ? m_theme.material().card.radius : 4;
}

double DesignElements::materialCardBorderWidth() const
{
    return m_theme.hasMaterialTheme() ? m_theme.material().card.borderWidth : 0;
}

QColor DesignElements::materialCardBorderColor() const
{
    return m_theme.hasMaterialTheme() ? m_theme.material().card.borderColor : QColor(Qt::transparent);
}

QColor DesignElements::highlightColorFor(bool isDark)
{
    return QColor::fromRgba(isDark ? CustomColors::highlightColorDark : CustomColors::highlightColorLight);
}

QColor DesignElements::pressedFillFor(const QColor &fill, const QColor &highlight)
{
    const double below = fill.alphaF();
    // The more opaque the fill, the weaker the highlight: over an opaque fill it counts half, over
    // a transparent one fully. Two opaque colours thus mix evenly, with alpha 0.5 + 1 × 0.5 = 1.
    const double top = highlight.alphaF() * (1.0 - below / 2);
    const double alpha = top + below * (1 - top);
    // Both colours are fully transparent here, and channel() would divide by zero.
    if (alpha <= 0)
        return QColor(Qt::transparent);
    const auto channel = [&](double over, double under) { return (over * top + under * below * (1 - top)) / alpha; };
    return QColor::fromRgbF(float(channel(highlight.redF(), fill.redF())),
                            float(channel(highlight.greenF(), fill.greenF())),
                            float(channel(highlight.blueF(), fill.blueF())), float(alpha));
}

TextStyle DesignElements::titleStyleFor(const OsFlags &flags, const CurrentTheme &theme)
{
    // The first match wins, so a web flag set beside an Apple one gives the Material title.
    if (flags.droid || flags.web || flags.win || flags.lin)
        return theme.material().textTheme.titleLarge;
    if (flags.ios || flags.mac) {
        TextStyle style = theme.typography().title2;
        style.weight = 700;
        return style;
    }
    return TextStyle{.pixelSize = defaultTextSize, .color = QColor::fromRgba(defaultTextColor)};
}
