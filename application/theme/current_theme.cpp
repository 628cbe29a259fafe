#include "current_theme.h"

#include <QQmlEngine>

CurrentTheme::CurrentTheme()
{
    // Linear, as the toolkit's theme animation runs; driven by Qt Quick's animation clock.
    m_change.setDuration(changeDuration);
    m_change.setStartValue(0.0);
    m_change.setEndValue(1.0);
    connect(&m_change, &QVariantAnimation::valueChanged, this, &CurrentTheme::changed);
}

CurrentTheme *CurrentTheme::instance()
{
    static CurrentTheme *const theme = new CurrentTheme;
    return theme;
}

CurrentTheme *CurrentTheme::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void CurrentTheme::select(Kind kind, bool isDark, Change change)
{
    if (kind == m_kind && isDark == m_isDark) {
        // Asked at once: a change still running ends here.
        if (change == Change::AtOnce && isChanging()) {
            m_change.stop();
            emit changed();
        }
        return;
    }
    const bool animates = change == Change::Animated && kind == Kind::Material && m_kind == Kind::Material;
    if (animates)
        m_changeFrom = material();
    m_change.stop();
    m_kind = kind;
    m_isDark = isDark;
    if (animates)
        m_change.start();
    emit changed();
}

MaterialTheme CurrentTheme::material() const
{
    // Both themes are built at the first read, so that both take their text sizes from the window of that
    // moment; the other one must not take them from a window resized before the first light/dark change.
    const MaterialTheme &light = lightTheme();
    const MaterialTheme &dark = darkTheme();
    const MaterialTheme &shown = m_kind == Kind::Material && m_isDark ? dark : light;
    return isChanging() ? lerpMaterialTheme(m_changeFrom, shown, m_change.currentValue().toDouble()) : shown;
}

MacTextTheme CurrentTheme::typography() const
{
    // Only the macOS shell has a macOS-style theme of its own, which follows the system's brightness.
    return macTypography(m_kind == Kind::Mac && m_isDark);
}

QColor CurrentTheme::pageBackgroundColor() const
{
    return hasMaterialTheme() ? material().pageBackgroundColor : QColor::fromRgba(toolkitLightBackground);
}

QColor CurrentTheme::outlineColor() const
{
    return hasMaterialTheme() ? material().colorScheme.outline : QColor::fromRgba(toolkitLightOutline);
}
