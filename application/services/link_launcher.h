#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

/// The link facility: hands an address to the platform's URL launcher and logs when it cannot be opened.
class LinkLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LinkLauncher *instance();
    static LinkLauncher *create(QQmlEngine *, QJSEngine *);

    /// Asks the system to open `url` in an external application, in a new window or tab where that applies.
    /// A failure (or no launcher at all) is written to the `zelvano.links` log; nothing else happens.
    Q_INVOKABLE static void open(const QUrl &url);

    /// How the system is asked to open an address.
    enum class Target { Default, NewWindow };
    /// Hands `url` to the platform's URL launcher and calls `done` with whether it was opened (false, at once,
    /// when there is no launcher). Logs nothing.
    static void launch(const QUrl &url, Target target, std::function<void(bool opened)> done);

private:
    // Private, so that QML takes the one instance from create() instead of making its own.
    LinkLauncher() = default;
};
