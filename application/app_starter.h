#pragma once

#include "constants/os_type.h"
#include "services/font_provider.h"
#include "theme/current_theme.h"
#include "theme/theme_mode.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>

/// The app starter's state: which shell the platform gets, and the user's light or dark choice for the
/// Material shell. `useLightMode` is taken at each build of the starter (a layout change or a brightness
/// change), while the theme shown (`isDark`) follows the system at once for as long as the user has not chosen.
///
/// Its owner gives it the session's platform, the look it selects (`theme`) and the font provider it asks for the
/// typefaces, before it completes.
class AppStarterState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Platforms::Platform platform READ platform WRITE setPlatform NOTIFY shellChanged FINAL)
    Q_PROPERTY(CurrentTheme *theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)
    Q_PROPERTY(FontProvider *fonts READ fonts WRITE setFonts NOTIFY fontsChanged FINAL)
    Q_PROPERTY(Shell shell READ shell NOTIFY shellChanged FINAL)
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(bool useLightMode READ useLightMode NOTIFY built)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(QStringList typefaces READ typefaces CONSTANT)

public:
    enum class Shell { Material, Ios, Mac, None };
    Q_ENUM(Shell)

    /// The state QML makes; its owner sets the platform, the theme and the font provider.
    explicit AppStarterState(QObject *parent = nullptr);
    /// The state of a starter on `platform` that selects the look in `theme` and asks `fonts` for the typefaces.
    AppStarterState(Platform platform, CurrentTheme &theme, FontProvider &fonts, QObject *parent = nullptr);

    /// The shell of a platform: Material on Android, the web, Windows and Linux, then iOS, then macOS.
    [[nodiscard]] static Shell shellFor(const OsFlags &flags);

    [[nodiscard]] Platform platform() const { return m_platform; }
    void setPlatform(Platform platform);
    [[nodiscard]] CurrentTheme *theme() const { return m_theme; }
    void setTheme(CurrentTheme *theme);
    [[nodiscard]] FontProvider *fonts() const { return m_fonts; }
    void setFonts(FontProvider *fonts);
    [[nodiscard]] Shell shell() const { return shellFor(OsFlags::forPlatform(m_platform)); }
    [[nodiscard]] ThemeMode themeMode() const { return m_themeMode; }
    [[nodiscard]] bool systemDark() const { return m_systemDark; }
    void setSystemDark(bool dark);
    [[nodiscard]] bool useLightMode() const { return m_useLightMode; }
    /// Whether the Material shell shows its dark theme now.
    [[nodiscard]] bool isDark() const;
    /// The typefaces asked for at set-up, in order; the starter does not wait for them.
    [[nodiscard]] static QStringList typefaces();
    /// The icon fonts every shell draws with, asked for at set-up as well.
    [[nodiscard]] static QStringList iconFonts();

    /// The user's choice: light when `useLightMode`, dark otherwise; kept for the life of the starter.
    Q_INVOKABLE void handleBrightnessChange(bool useLightMode);
    /// A build of the starter (its space changed): takes `useLightMode` afresh.
    Q_INVOKABLE void rebuild();
    /// Set-up: asks the font provider for the typefaces.
    Q_INVOKABLE void setUp();

    void classBegin() override {}
    /// The first build, once the system's brightness has been given: the shell starts with the theme shown.
    void componentComplete() override;

signals:
    void shellChanged();
    void themeChanged();
    void fontsChanged();
    void themeModeChanged();
    void systemDarkChanged();
    void isDarkChanged();
    /// After each build; `useLightMode` holds the value of that build.
    void built();

private:
    void publishTheme();

    Platform m_platform = Platform::Other;
    QPointer<CurrentTheme> m_theme;
    QPointer<FontProvider> m_fonts;
    ThemeMode m_themeMode = ThemeMode::System;
    bool m_systemDark = false;
    bool m_useLightMode = true;
    bool m_wasDark = false;
    bool m_isComplete = false;
};
