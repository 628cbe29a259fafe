// The Qt implementation of the Tavrin engine: what stands behind the opaque handles of the C interface.
#pragma once

#include "tavrin/app_context.h"
#include "tavrin/tavrin_plugin.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

namespace tavrin {

class Engine;
class StopSignalWatch;
class VirtualClock;
#if defined(_WIN32)
namespace windows {
class ViewContainer;
}
#endif

/// What a plugin registered: its method handler and data.
class Registrar {
public:
    Registrar(Engine *engine, QString name)
        : m_engine(engine)
        , m_name(std::move(name))
    {}
    ~Registrar();
    Registrar(const Registrar &) = delete;
    Registrar &operator=(const Registrar &) = delete;

    void setHandler(TavrinMethodHandler handler, void *pluginData, TavrinVoidCallback release);
    [[nodiscard]] bool hasHandler() const { return m_handler != nullptr; }
    void call(const QString &method, const QJsonObject &arguments, ServiceReply reply);
    [[nodiscard]] Engine *engine() const { return m_engine; }

private:
    Engine *m_engine;
    QString m_name;
    TavrinMethodHandler m_handler = nullptr;
    void *m_pluginData = nullptr;
    TavrinVoidCallback m_release = nullptr;
};

/// Options that make the engine capture its view instead of running for a person.
struct CaptureOptions {
    bool enabled = false;
    qint64 atMs = 4000;
    QString screenshotPath;
    QString sceneDumpPath;
    bool selfTest = false;

    /// The options that the engine switches "screenshot", "dump-scene", "self-test" and "capture-at" ask for.
    [[nodiscard]] static CaptureOptions fromSwitches(const QHash<QString, QString> &switches);
};

/// An engine made from a project: the resolved paths, the switches and the plugin registrars.
class Engine {
public:
    static std::unique_ptr<Engine> create(const TavrinEngineProject &project);
    ~Engine();

    [[nodiscard]] const QString &assetsPath() const { return m_assetsPath; }
    [[nodiscard]] const QString &appLibraryPath() const { return m_appLibraryPath; }
    [[nodiscard]] const QString &entryPoint() const { return m_entryPoint; }
    [[nodiscard]] QString switchValue(const QString &name) const { return m_switches.value(name); }
    [[nodiscard]] const CaptureOptions &capture() const { return m_capture; }
    /// The window size that the "size" switch fixes (WIDTHxHEIGHT), which wins over every start-up sizing.
    [[nodiscard]] std::optional<QSize> fixedWindowSize() const { return m_fixedWindowSize; }
    /// The Qt platform's name, as the C interface hands it out.
    [[nodiscard]] const QByteArray &platformName() const { return m_platformName; }

    Registrar *registrar(const QString &pluginName);
    [[nodiscard]] Registrar *findRegistrar(const QString &pluginName) const;

    void setNextFrameCallback(TavrinVoidCallback callback, void *userData);
    void frameDrawn();

    void setView(class ViewController *view) { m_view = view; }
    [[nodiscard]] ViewController *view() const { return m_view; }

private:
    Engine() = default;

    QString m_assetsPath;
    QString m_appLibraryPath;
    QString m_entryPoint;
    QStringList m_arguments;
    QHash<QString, QString> m_switches;
    CaptureOptions m_capture;
    std::optional<QSize> m_fixedWindowSize;
    QByteArray m_platformName;
    std::map<QString, std::unique_ptr<Registrar>> m_registrars;
    TavrinVoidCallback m_nextFrame = nullptr;
    void *m_nextFrameData = nullptr;
    ViewController *m_view = nullptr;
};

class ViewController;

/// A view's place among the application object's children, where AppContext::current() finds the view.
class ViewAnchor : public QObject {
    Q_OBJECT

public:
    explicit ViewAnchor(ViewController *view);
    [[nodiscard]] ViewController *view() const { return m_view; }

private:
    ViewController *m_view;
};

/// The view: a Qt Quick window with its QML engine, and the loaded application library.
class ViewController : public QObject, public AppContext {
    Q_OBJECT

public:
    static std::unique_ptr<ViewController> create(int width, int height, std::unique_ptr<Engine> engine);
    ~ViewController() override;

    [[nodiscard]] Engine *engine() const { return m_engine.get(); }
    int run();

    // AppContext
    [[nodiscard]] QQuickWindow *window() const override { return m_window.get(); }
    [[nodiscard]] QQmlEngine *qmlEngine() const override { return m_qmlEngine.get(); }
    [[nodiscard]] QString assetsPath() const override { return m_engine->assetsPath(); }
    [[nodiscard]] QString switchValue(const QString &name) const override { return m_engine->switchValue(name); }
    [[nodiscard]] bool hasService(const QString &service) const override;
    void callService(const QString &service, const QString &method, const QJsonObject &arguments,
                     ServiceReply reply) override;
    void setRootItem(QQuickItem *root) override;
    void addCaptureCondition(std::function<bool()> ready) override;
    [[nodiscard]] qint64 clockMs() const override;

#if defined(_WIN32)
    /// The native container of the view's window, made on first use; null when it could not be made
    /// (windows/engine_windows.cpp).
    [[nodiscard]] windows::ViewContainer *nativeContainer();
#endif

private:
    explicit ViewController(std::unique_ptr<Engine> engine);
    bool loadApplication();
    void runEntry();
    /// Centres the window on its screen's available area, cut down to it unless the command line fixed the size.
    void placeWindow();
    void runCapture();
    [[nodiscard]] bool captureConditionsHold() const;
    /// The signal that asked the capture to stop (tavrin/stop_signals.h), or 0.
    [[nodiscard]] int stopSignal() const;
    /// Whether the capture can no longer be made: its window was closed or a stop signal came.
    [[nodiscard]] bool captureAbandoned() const
    {
        return m_windowClosed || stopSignal() != 0;
    }
    /// Moves the capture's clock to `ms`, unless the capture is abandoned on the way.
    void advanceCaptureClock(qint64 ms);
    /// Waits up to `limitMs` for the images; false when they did not arrive or the capture was abandoned.
    [[nodiscard]] bool waitForCaptureImages(int limitMs);
    enum class Written { All, Failed, Stopped };
    [[nodiscard]] Written writeCaptures() const;

#if defined(_WIN32)
    // First, so that it goes last, after the window it holds, as the host's native window goes.
    std::unique_ptr<windows::ViewContainer> m_container;
#endif
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<VirtualClock> m_clock;
    QElapsedTimer m_started; // the engine's clock where no virtual one runs
    std::unique_ptr<StopSignalWatch> m_stopSignals;
    std::unique_ptr<QQmlEngine> m_qmlEngine;
    std::unique_ptr<QQuickWindow> m_window;
    QPointer<QQuickItem> m_root;
    QLibrary m_library;
    using Entry = int (*)();
    Entry m_entry = nullptr;
    bool m_entryHasRun = false;
    int m_qmlWarnings = 0;
    std::vector<std::function<bool()>> m_captureConditions;
    bool m_windowClosed = false;
    QPointer<ViewAnchor> m_anchor;
};

} // namespace tavrin
