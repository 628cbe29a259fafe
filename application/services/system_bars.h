#pragma once

#include "constants/os_type.h"

#include <QColor>
#include <QJsonObject>
#include <QObject>

class PlatformChannel;

/// The style of the system's status and navigation bars, which phones have and desktops do not.
struct SystemBarStyle {
    Q_GADGET
    Q_PROPERTY(QColor navigationBarColor MEMBER navigationBarColor)
    Q_PROPERTY(QColor navigationBarDividerColor MEMBER navigationBarDividerColor)
    Q_PROPERTY(bool navigationBarIconsDark MEMBER navigationBarIconsDark)
    Q_PROPERTY(QColor statusBarColor MEMBER statusBarColor)
    Q_PROPERTY(bool statusBarIconsDark MEMBER statusBarIconsDark)
    Q_PROPERTY(bool statusBarBrightnessDark MEMBER statusBarBrightnessDark)

public:
    QColor navigationBarColor;
    QColor navigationBarDividerColor;
    bool navigationBarIconsDark = false;
    QColor statusBarColor;
    bool statusBarIconsDark = false;
    bool statusBarBrightnessDark = false;

    /// The app's one style: white navigation bar with dark icons, transparent status bar with dark icons;
    /// status-bar brightness dark on Android, light elsewhere.
    [[nodiscard]] static SystemBarStyle app(bool android);
    /// The arguments of the `system_bars.setStyle` platform call (colours as ARGB numbers).
    [[nodiscard]] QJsonObject toArguments() const;
    bool operator==(const SystemBarStyle &) const = default;
};

/// Sets the system bars' style through the platform's `system_bars` service, where the platform has system
/// bars (its host registers the service); elsewhere there is nothing to style. The splash screen and every
/// shell set the app's style when they build.
class SystemBars : public QObject {
    Q_OBJECT

public:
    /// The bars of a look with `flags`, styled through `channel`, which must outlive them.
    SystemBars(const OsFlags &flags, PlatformChannel &channel, QObject *parent = nullptr)
        : QObject(parent)
        , m_flags(flags)
        , m_channel(channel)
    {}

    /// Sets the app's style on the session's platform.
    Q_INVOKABLE void applyAppStyle() const;
    /// Hands `style` to the platform's system bars over `channel`, if the platform has any.
    static void apply(const SystemBarStyle &style, PlatformChannel &channel);

private:
    OsFlags m_flags;
    PlatformChannel &m_channel;
};
