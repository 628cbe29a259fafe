#include "current_theme.h"

#include <QQmlEngine>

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

void CurrentTheme::select(Kind kind, bool isDark)
{
    if (kind == m_kind && isDark == m_isDark)
        return;
    m_kind = kind;
    m_isDark = isDark;
    emit changed();
}

MaterialTheme CurrentTheme::material() const
{
    return m_kind == Kind::Material && m_isDark ? darkTheme() : lightTheme();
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
