#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

class PlatformChannel;

/// The system's light/dark setting as the platform's `system_theme` service reports it (`colorScheme`), followed
/// live (`colorSchemeChange`); light where the platform offers no such service or it fails. An override wins over
/// all of it. One per session (QML: `SystemBrightness.isDark`).
class SystemBrightness : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool isResolved READ isResolved NOTIFY resolvedChanged)

public:
    /// Light and unresolved until `start`.
    explicit SystemBrightness(QObject *parent);

    /// Asks `channel`'s `system_theme` service and follows its changes from then on; without the service, light at
    /// once. Starting again leaves the answers of the previous start unheard. The channel must outlive the start
    /// or be left with `stop`.
    void start(PlatformChannel &channel);
    /// Stops following the service; the last answer stays.
    void stop();

    [[nodiscard]] bool isDark() const { return m_override.value_or(m_systemDark); }
    /// True once the service has answered, or light was settled on for want of it.
    [[nodiscard]] bool isResolved() const { return m_isResolved; }
    /// Whether an override decides, whatever the system says.
    [[nodiscard]] bool hasOverride() const { return m_override.has_value(); }

    /// Dark (true) or light (false) whatever the system says, for previews and `--theme`; `std::nullopt` follows the
    /// system again.
    void setOverride(std::optional<bool> dark);

signals:
    void darkChanged();
    void resolvedChanged();

private:
    /// Asks the scheme now, or, once one is `known`, its next change.
    void ask(std::optional<bool> known);
    void setSystemDark(bool dark);
    void markResolved();

    PlatformChannel *m_channel = nullptr;
    std::uint64_t m_start = 0; // answers of an earlier start carry an older number
    std::optional<bool> m_override;
    bool m_systemDark = false;
    bool m_isResolved = false;
};
