#pragma once

#include "services/platform_clients.h"

#include <QObject>
#include <QUrl>
#include <functional>

/// The link facility: hands an address to the platform's URL launcher and logs when it cannot be opened.
class LinkLauncher : public QObject {
    Q_OBJECT
public:
    /// Launches through `channel`, which must outlive it.
    explicit LinkLauncher(PlatformChannel &channel, QObject *parent = nullptr);

    /// Asks the system to open `url` in an external application, in a new window or tab where that applies.
    /// A failure (or no launcher at all) is written to the `zelvano.links` log; nothing else happens.
    Q_INVOKABLE void open(const QUrl &url) const;

    /// How the system is asked to open an address.
    enum class Target { Default, NewWindow };
    /// Hands `url` to the platform's URL launcher and calls `done` with whether it was opened (false, at once,
    /// when there is no launcher). Logs nothing.
    void launch(const QUrl &url, Target target, std::function<void(bool opened)> done) const;

private:
    UrlLauncherClient m_launcher;
};
