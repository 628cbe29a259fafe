#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;
class QJSEngine;
class QQmlEngine;

/// GNOME's colour-scheme setting (`org.gnome.desktop.interface` `color-scheme`): true for "prefer-dark", false for
/// "prefer-light", nothing for "default" or where the schema or the key is not installed.
[[nodiscard]] std::optional<bool> readGnomeColorScheme();

/// The system's light/dark setting: the XDG desktop portal's colour scheme, read asynchronously and followed live;
/// where the portal has no preference, the desktop's own setting; else light. An override wins over all of them.
/// Process-wide (QML: `SystemBrightness.isDark`).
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

    /// The app's brightness, started on the session bus when first used; never deleted.
    static SystemBrightness *instance();
    static SystemBrightness *create(QQmlEngine *, QJSEngine *);

    /// Asks the portal on `bus` without waiting for it, and follows its changes from then on. A bus that is not
    /// connected resolves at once from the fallback. Starting again leaves the bus of the previous start.
    void start(const QDBusConnection &bus);

    [[nodiscard]] bool isDark() const { return m_override.value_or(m_systemDark); }
    /// True once a source has answered (the portal, the fallback, or light for want of both).
    [[nodiscard]] bool isResolved() const { return m_isResolved; }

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
    void setSystemDark(bool dark);
    void markResolved();
    void stop();

    FallbackReader m_fallback;
    std::optional<QDBusConnection> m_bus;
    QDBusPendingCallWatcher *m_pendingRead = nullptr;
    std::optional<bool> m_override;
    bool m_systemDark = false;
    bool m_isResolved = false;
};
