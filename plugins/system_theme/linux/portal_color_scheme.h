#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDBusPendingCallWatcher;

/// GNOME's colour-scheme setting (`org.gnome.desktop.interface` `color-scheme`): true for "prefer-dark", false for
/// "prefer-light", nothing for "default" or where the schema or the key is not installed.
[[nodiscard]] std::optional<bool> readGnomeColorScheme();

/// Follows GNOME's colour-scheme setting: `changed` runs after every change of the key, on the thread that made the
/// watch (GSettings reports through GLib's main context, which Qt's event loop runs on Linux). Nothing is watched
/// where the schema or the key is not installed.
class GnomeColorSchemeWatch {
public:
    explicit GnomeColorSchemeWatch(std::function<void()> changed);
    ~GnomeColorSchemeWatch();
    GnomeColorSchemeWatch(const GnomeColorSchemeWatch &) = delete;
    GnomeColorSchemeWatch &operator=(const GnomeColorSchemeWatch &) = delete;

    /// Whether the key exists and is watched.
    [[nodiscard]] bool isWatching() const { return m_settings != nullptr; }

private:
    static void onChanged(void *settings, const char *key, void *self);

    std::function<void()> m_changed;
    void *m_settings = nullptr; // a GSettings, kept out of this header with GIO's
};

/// The Linux desktop's light/dark setting: the XDG desktop portal's colour scheme, read asynchronously and followed
/// live; where the portal has no preference, the desktop's own setting; else light. Nothing here waits on the bus:
/// a bus or portal that has not answered by the deadline leaves it to the desktop's setting, and a later answer is
/// followed as a change.
class PortalColorScheme : public QObject {
    Q_OBJECT

public:
    /// Asked when the portal is absent or has no preference: dark (true), light (false) or no answer.
    using FallbackReader = std::function<std::optional<bool>()>;

    /// Light and unresolved until `start`.
    explicit PortalColorScheme(FallbackReader fallback, QObject *parent = nullptr);
    ~PortalColorScheme() override;

    /// How long the bus, then the portal, may take before the desktop's own setting stands in.
    static constexpr std::chrono::milliseconds answerDeadline{800};

    /// Asks the portal on `bus` without waiting for it, and follows its changes from then on. A bus that is not
    /// connected resolves at once from the fallback; a portal that has not answered by `deadline` (when given)
    /// resolves from the fallback then. Starting again leaves the bus of the previous start.
    void start(const QDBusConnection &bus, std::optional<std::chrono::milliseconds> deadline = std::nullopt);
    /// Connects to the bus at `address` (a D-Bus address list) on a thread of its own and then starts on it. A bus
    /// that cannot be reached resolves from the fallback at once, one that has not answered by `deadline` (when
    /// given) resolves from it then and is still used when it answers later.
    void startOnBus(const std::string &address, std::optional<std::chrono::milliseconds> deadline);

    /// The desktop's own setting has changed: applied when it is what decides, that is once the portal has been
    /// found absent or without a preference.
    void fallbackChanged();

    [[nodiscard]] bool isDark() const { return m_dark; }
    /// True once a source has answered (the portal, the fallback, or light for want of both).
    [[nodiscard]] bool isResolved() const { return m_isResolved; }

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
    void onBusFound(const std::optional<QDBusConnection> &bus, const QString &name,
                    std::optional<std::chrono::milliseconds> deadline);
    void setDark(bool dark);
    void markResolved();
    void stop();

    FallbackReader m_fallback;
    std::optional<QDBusConnection> m_bus;
    QString m_ownBusName; // a connection this object made, closed with it
    // Shared with the thread looking for the bus: set once it has its answer. Replaced on every start, so that the
    // answer of an earlier start is recognised and dropped.
    std::shared_ptr<std::atomic_bool> m_busSearch;
    QDBusPendingCallWatcher *m_pendingRead = nullptr;
    bool m_dark = false;
    bool m_isResolved = false;
    bool m_fallbackDecides = false;
};
