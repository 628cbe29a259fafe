#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The menus the macOS shell hands to the platform menu bar: the app has none of its own.
class MacosPlatformMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static MacosPlatformMenu *instance();
    static MacosPlatformMenu *create(QQmlEngine *, QJSEngine *);

    /// A new, empty list of platform menu items on every call.
    [[nodiscard]] Q_INVOKABLE static QVariantList menuBarItems() { return {}; }

private:
    // Private, so that QML takes the one instance from create() instead of making its own.
    MacosPlatformMenu() = default;
};
