#include "theme/current_theme.h"

#include "logging.h"
#include "responsive.h"
#include "services/font_provider.h"

CurrentTheme::CurrentTheme(const Responsive &responsive, FontProvider &fonts, QObject *parent)
    : QObject(parent)
    , m_responsive(responsive)
    , m_fonts(fonts)
{
    // Linear, as the toolkit's theme animation runs; driven by Qt Quick's animation clock.
    m_change.setDuration(changeDuration);
    m_change.setStartValue(0.0);
    m_change.setEndValue(1.0);
    connect(&m_change, &QVariantAnimation::valueChanged, this, &CurrentTheme::changed);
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
    const MaterialTheme &shown = materialTheme(m_kind == Kind::Material && m_isDark);
    return isChanging() ? lerpMaterialTheme(m_changeFrom, shown, m_change.currentValue().toDouble()) : shown;
}

const MaterialTheme &CurrentTheme::materialTheme(bool isDark) const
{
    // Both themes are built at the first read, so that both take their text sizes from the window of that
    // moment; the other one must not take them from a window resized before the first light/dark change.
    if (!m_materialThemes) {
        if (!m_responsive.hasLayout())
            qCWarning(lcTheme) << "Material theme built before the first layout; its text sizes stay 0";
        const auto fontSize = [this](int nominalSize) { return m_responsive.fontSize(nominalSize); };
        m_materialThemes.emplace(buildMaterialTheme(false, fontSize), buildMaterialTheme(true, fontSize));
    }
    return isDark ? m_materialThemes->second : m_materialThemes->first;
}

MacTextTheme CurrentTheme::typography() const
{
    // The roles draw the stand-in for the Apple system face, which the font provider supplies.
    if (!m_typefaceRequested) {
        m_typefaceRequested = true;
        m_fonts.load(QString(appleSystemFaceStandIn));
    }
    // Only the macOS shell has a macOS-style theme of its own, which follows the system's brightness.
    return macTypography(m_kind == Kind::Mac && m_isDark);
}

QColor CurrentTheme::pageBackgroundColor() const
{
    return hasMaterialTheme() ? material().pageBackgroundColor : QColor::fromRgba(toolkitLightBackground);
}

QColor CurrentTheme::canvasColor() const
{
    return hasMaterialTheme() ? material().canvasColor : QColor::fromRgba(toolkitLightCanvas);
}

QColor CurrentTheme::contentBackgroundColor() const
{
    if (contentOnWindow())
        return QColor::fromRgba(m_isDark ? toolkitDarkBackground : toolkitLightBackground);
    return pageBackgroundColor();
}

QColor CurrentTheme::outlineColor() const
{
    return hasMaterialTheme() ? material().colorScheme.outline : QColor::fromRgba(toolkitLightOutline);
}
