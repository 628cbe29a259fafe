#pragma once

#include "constants/os_type.h"
#include "theme/theme_mode.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AppSession;

/// The app starter's state: which shell the platform gets, and the user's light or dark choice for the
/// Material shell. `useLightMode` is taken at each build of the starter (a layout change or a brightness
/// change), while the theme shown (`isDark`) follows the system at once for as long as the user has not chosen.
class AppStarterState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Shell shell READ shell CONSTANT)
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(bool useLightMode READ useLightMode NOTIFY built)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(QUrl shellSource READ shellSource CONSTANT)
    Q_PROPERTY(QStringList typefaces READ typefaces CONSTANT)

public:
    enum class Shell { Material, Ios, Mac, None };
    Q_ENUM(Shell)

    /// The state QML makes: it takes the session of the engine that creates it in `classBegin`.
    explicit AppStarterState(QObject *parent = nullptr);
    /// The state of `session`'s starter.
    explicit AppStarterState(AppSession &session, QObject *parent = nullptr);

    /// The shell of a platform: Material on Android, the web, Windows and Linux, then iOS, then macOS.
    [[nodiscard]] static Shell shellFor(const OsFlags &flags);

    [[nodiscard]] Shell shell() const { return m_shell; }
    /// The app root that holds the shell (a component of this module).
    [[nodiscard]] QUrl shellSource() const;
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

    void classBegin() override;
    /// The first build, once the system's brightness has been given: the shell starts with the theme shown.
    void componentComplete() override;

signals:
    void themeModeChanged();
    void systemDarkChanged();
    void isDarkChanged();
    /// After each build; `useLightMode` holds the value of that build.
    void built();

private:
    void attach(AppSession &session);
    void publishTheme();

    AppSession *m_session = nullptr;
    Shell m_shell = Shell::None;
    ThemeMode m_themeMode = ThemeMode::System;
    bool m_systemDark = false;
    bool m_useLightMode = true;
    bool m_wasDark = false;
    bool m_isComplete = false;
};
