#pragma once

#include "constants/os_type.h"
#include "services/platform_clients.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <functional>

/// How the window manager prepares the window when it is ready to show.
struct WindowOptions {
    int width = 0;
    int height = 0;
    bool center = true;
    quint32 backgroundColor = 0x00000000; // fully transparent
    bool skipTaskbar = false;
    bool hiddenTitleBar = false; // hidden, window buttons still visible

    [[nodiscard]] static WindowOptions macOS();
    [[nodiscard]] static WindowOptions windows();
    [[nodiscard]] QJsonObject toJson() const;
};

/// The macOS window configuration applied by the macOS window utilities.
struct MacWindowConfiguration {
    [[nodiscard]] static QJsonObject standard();
};

/// Prepares the native window where the app styles it itself (macOS and Windows), before the application
/// root starts: the awaited steps run one after the other, then `prepared` runs; showing and focusing follow
/// later, when the window manager finds the window ready.
class WindowStartup : public QObject {
    Q_OBJECT

public:
    WindowStartup(PlatformChannel &channel, const OsFlags &flags, QObject *parent = nullptr);

    void run(std::function<void()> prepared);

private:
    using Step = std::function<void(std::function<void()> next)>;
    Step awaited(const ServiceClient &service, const char *method, const QJsonObject &arguments = {});
    void readyThenShowAndFocus(const WindowOptions &options);
    void runSteps(QList<Step> steps, std::function<void()> done);

    WindowManagerClient m_windowManager;
    WindowEffectsClient m_windowEffects;
    MacWindowUtilsClient m_macWindowUtils;
    OsFlags m_flags;
};
