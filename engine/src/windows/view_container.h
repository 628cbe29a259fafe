// Windows only: the native child window that holds the engine's Qt Quick window, for the host to adopt.
#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <windows.h>

namespace tavrin::windows {

// A plain Win32 child window (the view's native window on Windows) with the view's QQuickWindow embedded in
// it. The host re-parents the container into its top-level window and sizes it; the container keeps the Qt
// window filling it and passes the keyboard focus on to it.
class ViewContainer {
public:
    // Handles one message of the host's top-level window; a value means "handled, with this result".
    using TopLevelMessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    // Creates the container of `width` × `height` physical pixels and embeds `view` in it.
    ViewContainer(QQuickWindow *view, int width, int height);
    ViewContainer(const ViewContainer &) = delete;
    ViewContainer &operator=(const ViewContainer &) = delete;
    ~ViewContainer();

    [[nodiscard]] HWND NativeWindow() const { return m_container; }
    [[nodiscard]] bool IsValid() const { return m_container && m_foreign && m_view; }

    // Engine parts that must see the host's top-level messages register here; first answer wins.
    void AddTopLevelMessageHandler(TopLevelMessageHandler handler);
    // Offers a top-level message to the registered handlers and forwards the broadcasts Qt needs.
    std::optional<LRESULT> HandleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    static LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    void FitView();

    HWND m_parking = nullptr; // hidden parent until the host adopts the container
    HWND m_container = nullptr;
    std::unique_ptr<QWindow> m_foreign; // Qt's stand-in for the container
    QPointer<QQuickWindow> m_view;
    std::vector<TopLevelMessageHandler> m_handlers;
};

} // namespace tavrin::windows
