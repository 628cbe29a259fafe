#include "app_starter.h"

#include "app_session.h"
#include "services/font_provider.h"
#include "theme/current_theme.h"

using namespace Qt::StringLiterals;

AppStarterState::AppStarterState(QObject *parent)
    : QObject(parent)
{}

AppStarterState::AppStarterState(AppSession &session, QObject *parent)
    : QObject(parent)
{
    attach(session);
}

void AppStarterState::classBegin()
{
    if (AppSession *session = AppSession::of(this); session && !m_session)
        attach(*session);
}

void AppStarterState::attach(AppSession &session)
{
    m_session = &session;
    m_shell = shellFor(session.flags());
    rebuild();
    publishTheme();
}

AppStarterState::Shell AppStarterState::shellFor(const OsFlags &flags)
{
    if (flags.droid || flags.web || flags.isLinuxAndWindows())
        return Shell::Material;
    if (flags.ios)
        return Shell::Ios;
    if (flags.mac)
        return Shell::Mac;
    return Shell::None;
}

QUrl AppStarterState::shellSource() const
{
    const QString root = [this] {
        switch (m_shell) {
        case Shell::Material:
            return u"MaterialAppRoot"_s;
        case Shell::Ios:
            return u"IosAppRoot"_s;
        case Shell::Mac:
            return u"MacAppRoot"_s;
        case Shell::None:
            break;
        }
        return u"NoShell"_s;
    }();
    return QUrl(u"qrc:/qt/qml/Zelvano/"_s + root + u".qml"_s);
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
    if (!m_session)
        return;
    for (const QString &family : typefaces() + iconFonts())
        m_session->fonts().load(family);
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
    if (dark != m_wasDark) {
        m_wasDark = dark;
        emit isDarkChanged();
    }
    if (!m_session)
        return;
    CurrentTheme &theme = m_session->theme();
    switch (m_shell) {
    case Shell::Material:
        theme.select(CurrentTheme::Kind::Material, dark,
                     m_isComplete ? CurrentTheme::Change::Animated : CurrentTheme::Change::AtOnce);
        break;
    case Shell::Ios:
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
