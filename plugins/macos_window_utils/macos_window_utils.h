// The macOS window utilities: the window configuration the app asks for, as data, and the service that takes it.
// The AppKit backend applies a configuration to the window on macOS; elsewhere a backend records it, so that the
// macOS start-up sequence runs, and can be checked, on every platform.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>
#include <tavrin/tavrin_plugin.h>

namespace macos_window_utils {

enum class ToolbarStyle { None, Automatic, Expanded, Preference, Unified, UnifiedCompact };
enum class FullScreenPresentation { Standard, AutoHideToolbarMenuBarDock };

/// How the window is set up. Every key of the JSON form is optional; a missing key keeps the default below.
struct WindowConfiguration {
    bool fullSizeContentView = false; ///< the content view takes the whole window, title bar included
    bool titlebarTransparent = false;
    bool titleHidden = false;
    ToolbarStyle toolbarStyle = ToolbarStyle::None; ///< None adds no toolbar
    bool windowDelegate = false;                    ///< follow the window's full-screen changes
    FullScreenPresentation fullScreenPresentation = FullScreenPresentation::Standard;

    /// The configuration `json` describes; none, with a one-line reason in `error`, when it names an unknown key
    /// or gives a value of the wrong kind.
    [[nodiscard]] static std::optional<WindowConfiguration> fromJson(const QJsonObject &json, QString *error);
    [[nodiscard]] QJsonObject toJson() const;

    bool operator==(const WindowConfiguration &) const = default;
};

/// Applies a configuration to the window the plugin serves.
class Backend {
public:
    virtual ~Backend() = default;
    /// Whether it was applied; when not, a one-line reason in `error`.
    virtual bool apply(const WindowConfiguration &configuration, QString *error) = 0;
};

/// Where no macOS window exists: takes every configuration and logs it.
class RecordingBackend final : public Backend {
public:
    bool apply(const WindowConfiguration &configuration, QString *error) override;
};

/// The plugin's methods:
/// - `applyConfiguration` {configuration} → {} once the backend has applied it;
/// - `appliedConfiguration` {} → the configuration last applied, or null before the first.
class Service {
public:
    struct Reply {
        bool success = false;
        QJsonValue result; ///< the result, or the reason of a failure as a string
    };

    explicit Service(std::unique_ptr<Backend> backend);

    [[nodiscard]] Reply handle(const QString &method, const QJsonObject &arguments);

private:
    std::unique_ptr<Backend> m_backend;
    std::optional<WindowConfiguration> m_applied;
};

/// Installs a service over `backend` as the handler of the plugin's registrar; the engine releases it.
void installService(TavrinPluginRegistrarRef registrar, std::unique_ptr<Backend> backend);

} // namespace macos_window_utils
