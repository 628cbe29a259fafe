#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDBusPendingCallWatcher;
class QJSEngine;
class QQmlEngine;

/// GNOME's colour-scheme setting (`org.gnome.desktop.interface` `color-scheme`): true for "prefer-dark", false for
/// "prefer-light", nothing for "default" or where the schema or the key is not installed.
[[nodiscard]] std::optional<bool> readGnomeColorScheme();

/// The system's light/dark setting: the XDG desktop portal's colour scheme, read asynchronously and followed live;
/// where the portal has no preference, the desktop's own setting; else light. An override wins over all of them.
/// Nothing here waits on the bus: a bus or portal that has not answered by the deadline leaves it to the desktop's
/// setting, and a later answer is followed as a change. Process-wide (QML: `SystemBrightness.isDark`).
class SystemBrightness : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool isResolved READ isResolved NOTIFY resolvedChanged)

public:
    /// Asked when the portal is absent or has no preference: dark (true), light (false) or no answer.
    using FallbackReader = std::function<std::optional<bool>()>;

    /// Light and unresolved until `start`.
    /// No default constructor on purpose: QML would make a second instance with it instead of using create().
    explicit SystemBrightness(FallbackReader fallback, QObject *parent = nullptr);
    ~SystemBrightness() override;

    /// How long the bus, then the portal, may take before the desktop's own setting stands in.
    static constexpr std::chrono::milliseconds answerDeadline{800};

    /// The app's brightness, started on the session bus when first used; never deleted.
    static SystemBrightness *instance();
    static SystemBrightness *create(QQmlEngine *, QJSEngine *);

    /// Asks the portal on `bus` without waiting for it, and follows its changes from then on. A bus that is not
    /// connected resolves at once from the fallback; a portal that has not answered by `deadline` (when given)
    /// resolves from the fallback then. Starting again leaves the bus of the previous start.
    void start(const QDBusConnection &bus, std::optional<std::chrono::milliseconds> deadline = std::nullopt);
    /// Connects to the bus at `address` (a D-Bus address list) on a thread of its own and then starts on it. A bus
    /// that cannot be reached resolves from the fallback at once, one that has not answered by `deadline` resolves
    /// from it then and is still used when it answers later.
    void startOnBus(const std::string &address, std::chrono::milliseconds deadline);

    [[nodiscard]] bool isDark() const { return m_override.value_or(m_systemDark); }
    /// True once a source has answered (the portal, the fallback, or light for want of both).
    [[nodiscard]] bool isResolved() const { return m_isResolved; }
    /// Whether an override decides, whatever the system says.
    [[nodiscard]] bool hasOverride() const { return m_override.has_value(); }

    /// Dark (true) or light (false) whatever the system says, for previews and `--theme`; `std::nullopt` follows the
    /// system again.
    void setOverride(std::optional<bool> dark);

signals:
    void darkChanged();
    void resolvedChanged();

private slots:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void onPortalReply(QDBusPendingCallWatcher *watcher);
    void applyColorScheme(const QVariant &value);
    void applyFallback();
    void resolveFromFallback();
    void onBusFound(const std::optional<QDBusConnection> &bus, const QString &name, std::chrono::milliseconds deadline);
    void setSystemDark(bool dark);
    void markResolved();
    void stop();

    FallbackReader m_fallback;
    std::optional<QDBusConnection> m_bus;
    QString m_ownBusName; // a connection this object made, closed with it
    // Shared with the thread looking for the bus: set once it has its answer. Replaced on every start, so that the
    // answer of an earlier start is recognised and dropped.
    std::shared_ptr<std::atomic_bool> m_busSearch;
    QDBusPendingCallWatcher *m_pendingRead = nullptr;
    std::optional<bool> m_override;
    bool m_systemDark = false;
    bool m_isResolved = false;
};
