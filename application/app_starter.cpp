/*
 * Decides which shell a platform gets and which look the theme object is told to show. Platform,
 * theme object, system brightness and the user's choice all lead to publishTheme(), which
 * recomputes the dark state and selects the look. rebuild() is a separate path: it takes a
 * snapshot for useLightMode, so a change of system brightness can alter isDark at once but leaves
 * useLightMode as it was until the next build.
 */
#include "app_starter.h"

#include "services/font_provider.h"
#include "theme/current_theme.h"

using namespace Qt::StringLiterals;

AppStarterState::AppStarterState(QObject *parent)
    : QObject(parent)
{}

AppStarterState::AppStarterState(Platform platform, CurrentTheme &theme, FontProvider &fonts, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_theme(&theme)
    , m_fonts(&fonts)
{
    rebuild();
    publishTheme();
}

void AppStarterState::setPlatform(Platform platform)
{
    if (platform == m_platform)
        return;
    m_platform = platform;
    emit shellChanged();
    publishTheme();
}

void AppStarterState::setTheme(CurrentTheme *theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    emit themeChanged();
    publishTheme();
}

void AppStarterState::setFonts(FontProvider *fonts)
{
    if (fonts == m_fonts)
        return;
    m_fonts = fonts;
    emit fontsChanged();
}

AppStarterState::Shell AppStarterState::shellFor(const OsFlags &flags)
{
    if (flags.droid || flags.web || flags.isLinuxAndWindows())
        return Shell::Material;
    if (flags.ios)
        return Shell::Ios;
    if (flags.mac)
        return Shell::Mac;
    // Platform::Other sets no flag and ends here; publishTheme() then selects the toolkit's
    // default look.
    return Shell::None;
}

QStringList AppStarterState::typefaces()
{
    return {u"Ubuntu"_s, u"Comfortaa"_s, u"Work Sans"_s, u"Roboto"_s, u"Lato"_s};
}

QStringList AppStarterState::iconFonts()
{
    return {u"Material Icons"_s, u"Material Icons Outlined"_s, u"Font Awesome 6 Brands"_s};
}

void AppStarterState::setUp()
{
    // The provider must be set before this call, as setFonts() loads nothing itself.
    if (!m_fonts)
        return;
    for (const QString &family : typefaces() + iconFonts())
        m_fonts->load(family);
}

void AppStarterState::setSystemDark(bool dark)
{
    if (dark == m_systemDark)
        return;
    m_systemDark = dark;
    emit systemDarkChanged();
    publishTheme();
}

bool AppStarterState::isDark() const
{
    switch (m_themeMode) {
    case ThemeMode::Light:
        return false;
    case ThemeMode::Dark:
        return true;
    case ThemeMode::System:
        break;
    }
    return m_systemDark;
}

void AppStarterState::handleBrightnessChange(bool useLightMode)
{
    const ThemeMode mode = useLightMode ? ThemeMode::Light : ThemeMode::Dark;
    if (mode != m_themeMode) {
        m_themeMode = mode;
        emit themeModeChanged();
    }
    publishTheme();
    rebuild();
}

void AppStarterState::componentComplete()
{
    // What the first build shows, it shows at once: only later changes between light and dark are animated.
    publishTheme();
    // Set after publishTheme(), so that the first Material selection still counts as AtOnce; later
    // ones are Animated.
    m_isComplete = true;
    rebuild();
}

void AppStarterState::rebuild()
{
    m_useLightMode = !isDark();
    emit built();
}

void AppStarterState::publishTheme()
{
    const bool dark = isDark();
    // Compared even without a theme object, so isDarkChanged tells of real changes only; m_wasDark
    // starts false, so a light start emits nothing.
    if (dark != m_wasDark) {
        m_wasDark = dark;
        emit isDarkChanged();
    }
    if (!m_theme)
        return;
    CurrentTheme &theme = *m_theme;
    switch (shell()) {
    case Shell::Material:
        theme.select(CurrentTheme::Kind::Material, dark,
                     m_isComplete ? CurrentTheme::Change::Animated : CurrentTheme::Change::AtOnce);
        break;
    case Shell::Ios:
        // iOS and macOS take the system's brightness, not `dark`: after
        // handleBrightnessChange(true) on a dark system, isDark() is false but this look stays
        // dark.
        theme.select(CurrentTheme::Kind::Ios, m_systemDark);
        break;
    case Shell::Mac:
        theme.select(CurrentTheme::Kind::Mac, m_systemDark);
        break;
    case Shell::None:
        theme.select(CurrentTheme::Kind::ToolkitDefault, false);
        break;
    }
}
