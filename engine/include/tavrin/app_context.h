// The engine as the application library sees it: the view's window and QML engine, the asset folder, the
// engine switches and the platform services that the plugins offer.
#pragma once

#include "tavrin_engine.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <functional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tavrin {

class Engine;

/// Answer of a platform service call: whether it succeeded, and its result (or a reason on failure).
using ServiceReply = std::function<void(bool success, const QJsonValue &result)>;

/// The running engine's offer to the application library. Valid while the view controller lives.
class TAVRIN_API AppContext {
public:
    /// The context of the view whose application entry runs now (the view made last of those that live); null
    /// without one.
    [[nodiscard]] static AppContext *current();

    [[nodiscard]] virtual QQuickWindow *window() const = 0;
    [[nodiscard]] virtual QQmlEngine *qmlEngine() const = 0;
    /// Absolute path of the asset folder (holds "assets/...").
    [[nodiscard]] virtual QString assetsPath() const = 0;
    /// The value of an engine switch ("look", "locale", "theme", "screen"), or a null string.
    [[nodiscard]] virtual QString switchValue(const QString &name) const = 0;
    /// Whether a plugin has installed a handler for the service.
    [[nodiscard]] virtual bool hasService(const QString &service) const = 0;
    /// Calls a platform service. The reply comes exactly once, on the UI thread, possibly before this returns.
    virtual void callService(const QString &service, const QString &method, const QJsonObject &arguments,
                             ServiceReply reply) = 0;
    /// Shows `root` as the view's content, filling the window.
    virtual void setRootItem(QQuickItem *root) = 0;
    /// Makes a capture wait (within its deadline) until `ready` returns true, as it waits for images: for what the
    /// application learns asynchronously at start and shows from the first frame, such as the system's light or dark
    /// setting. Asked on the UI thread.
    virtual void addCaptureCondition(std::function<bool()> ready) = 0;
    /// Milliseconds since the view was made, on the engine's clock: the virtual clock of a capture, which moves to
    /// the capture's time however long the capture takes, and the system's steady clock otherwise.
    [[nodiscard]] virtual qint64 clockMs() const = 0;

protected:
    virtual ~AppContext() = default;
};

} // namespace tavrin
