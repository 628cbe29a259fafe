#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppSession;
class QQmlEngine;
class QJSEngine;

/// The link facility: hands an address to the platform's URL launcher and logs when it cannot be opened.
class LinkLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Launches through the platform channel of `session`, whichever it is at the time of the launch.
    /// No default constructor on purpose: QML would make a second instance with it instead of using create().
    explicit LinkLauncher(const AppSession &session, QObject *parent = nullptr);
    /// The link facility of the engine's session.
    static LinkLauncher *create(QQmlEngine *engine, QJSEngine *);

    /// Asks the system to open `url` in an external application, in a new window or tab where that applies.
    /// A failure (or no launcher at all) is written to the `zelvano.links` log; nothing else happens.
    Q_INVOKABLE void open(const QUrl &url) const;

    /// How the system is asked to open an address.
    enum class Target { Default, NewWindow };
    /// Hands `url` to the platform's URL launcher and calls `done` with whether it was opened (false, at once,
    /// when there is no launcher). Logs nothing.
    void launch(const QUrl &url, Target target, std::function<void(bool opened)> done) const;

private:
    const AppSession &m_session;
};
