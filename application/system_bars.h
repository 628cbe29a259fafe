#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// The style of the system's status and navigation bars (phones); desktops have none, so there it is only
/// kept.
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
    bool operator==(const SystemBarStyle &) const = default;
};

/// Sets the system bars' style; the splash screen and every shell set the app's style when they build.
class SystemBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SystemBars *create(QQmlEngine *, QJSEngine *) { return new SystemBars; }

    Q_INVOKABLE static void applyAppStyle();
    [[nodiscard]] static SystemBarStyle current();

private:
    using QObject::QObject;
};
