#pragma once

#include <QObject>
#include <QVariantList>

/// The menus the macOS shell hands to the platform menu bar: the app has none of its own.
class MacosPlatformMenu : public QObject {
    Q_OBJECT
public:
    explicit MacosPlatformMenu(QObject *parent = nullptr);

    /// A new, empty list of platform menu items on every call.
    [[nodiscard]] Q_INVOKABLE static QVariantList menuBarItems() { return {}; }
};
