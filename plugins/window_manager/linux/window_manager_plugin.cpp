// Window manager on Linux: sizes, centres, shows and focuses the view's Qt window.
#include "platform_plugins.h"
#include "plugin_channel.h"
#include "qt_plugin_support.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <tavrin/plugin_qt.h>

using namespace Qt::StringLiterals;
using namespace plugin_support;

namespace {

// Answers window requests by method name, acting on the Qt window that belongs to the registrar.
// The registrar is the only state: it travels as the handler's data pointer, and the window is
// looked up anew for each call. Most methods act and reply at once, while waitUntilReadyToShow
// replies only after its options have been applied, which may be as late as the window's first
// showing.
struct WindowManager {
    TavrinPluginRegistrarRef registrar;
};

// Falls back to the primary screen when the pointer is on none; the result is still null when
// there is no screen at all, so the caller has to check it.
QScreen *screenUnderPointer()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void applyReadyOptions(QQuickWindow *window, const QJsonObject &options, std::optional<QSize> fixedSize)
{
    // The order matters: a window leaves full screen and maximised states before it can take a size. A hidden title
    // bar (the macOS look's) is not this plugin's to give: the window manager draws the title bar on Linux.
    Qt::WindowStates states = window->windowStates();
    states &= ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
    window->setWindowStates(states);

    // A missing, non-numeric or fractional value falls back to the window's current dimension. A
    // fixed size overrides both.
    QSize size(options.value(u"width"_s).toInt(window->width()), options.value(u"height"_s).toInt(window->height()));
    if (fixedSize)
        size = *fixedSize;
    window->resize(size);

    if (options.value(u"center"_s).toBool()) {
        if (QScreen *screen = screenUnderPointer()) {
            // Centres with the requested size, since the window may not have taken it yet. For
            // 800x600 in an available area of 1920x1040 at the origin, the top left becomes
            // 560,220.
            QRect frame(QPoint(), size);
            frame.moveCenter(screen->availableGeometry().center());
            window->setPosition(frame.topLeft());
        }
    }
    // Read as a double because an opaque ARGB value such as 0xFF000000 exceeds a signed 32-bit
    // int, for which toInt would give 0.
    if (options.contains(u"backgroundColor"_s))
        window->setColor(QColor::fromRgba(static_cast<QRgb>(options.value(u"backgroundColor"_s).toDouble())));
}

void handle(void *data, const char *method, const char *json, TavrinReplyCallback reply, void *replyData)
{
    auto *manager = static_cast<WindowManager *>(data);
    QQuickWindow *window = tavrin::registrarWindow(manager->registrar);
    const QString name = QString::fromUtf8(method);
    if (!window) {
        replyError(reply, replyData, u"no window"_s);
        return;
    }
    if (name == QLatin1String(plugin_channel::window_manager::ensureInitialized)) {
        replyOk(reply, replyData);
    } else if (name == QLatin1String(plugin_channel::window_manager::waitUntilReadyToShow)) {
        const QJsonObject options = arguments(json);
        // The QPointer turns null if the window is destroyed first; the options are then skipped.
        auto ready = [window = QPointer<QQuickWindow>(window), options,
                      fixedSize = tavrin::fixedWindowSize(manager->registrar), reply, replyData] {
            if (window)
                applyReadyOptions(window, options, fixedSize);
            replyOk(reply, replyData);
        };
        // Ready means the platform window exists; it is created at the latest when the window is shown.
        if (window->handle()) {
            QMetaObject::invokeMethod(window, ready, Qt::QueuedConnection);
        } else {
            // The slot needs its own connection to disconnect, but that exists only after connect
            // returns, hence the shared holder. Disconnecting keeps a later hide and show from
            // replying twice.
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(window, &QWindow::visibleChanged, window, [connection, ready](bool shown) {
                if (shown) {
                    QObject::disconnect(*connection);
                    ready();
                }
            });
        }
    } else if (name == QLatin1String(plugin_channel::window_manager::show)) {
        // Clears only the minimised flag, so a maximised window comes back maximised.
        if (window->windowStates() & Qt::WindowMinimized)
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->requestActivate();
        replyOk(reply, replyData);
    } else if (name == QLatin1String(plugin_channel::window_manager::focus)) {
        window->requestActivate();
        replyOk(reply, replyData);
    } else if (name == QLatin1String(plugin_channel::window_manager::getBounds)) {
        // Includes the window manager's frame, so a decorated window reports more than the size
        // given to resize.
        const QRect frame = window->frameGeometry();
        replyOk(reply, replyData,
                {{u"x"_s, frame.x()}, {u"y"_s, frame.y()}, {u"width"_s, frame.width()}, {u"height"_s, frame.height()}});
    } else {
        replyError(reply, replyData, u"unknown method "_s + name);
    }
}

} // namespace

void WindowManagerPluginRegister(TavrinPluginRegistrarRef registrar)
{
    // The last argument deletes the manager allocated here.
    TavrinRegistrarSetMethodHandler(registrar, handle, new WindowManager{registrar},
                                    [](void *data) { delete static_cast<WindowManager *>(data); });
}
