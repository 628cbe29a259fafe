#include "view_container.h"

#include "container_rules.h"

namespace tavrin::windows {
namespace {

constexpr const wchar_t *containerClassName = L"TAVRIN_VIEW_CONTAINER";

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

void RegisterContainerClassOnce(WNDPROC windowProc)
{
    static const bool registered = [windowProc] {
        WNDCLASSW containerClass{};
        containerClass.lpfnWndProc = windowProc;
        containerClass.hInstance = ThisModule();
        containerClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        containerClass.lpszClassName = containerClassName;
        return RegisterClassW(&containerClass) != 0;
    }();
    static_cast<void>(registered);
}

HWND QtWindowHandle(QWindow *window)
{
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

} // namespace

ViewContainer::ViewContainer(QQuickWindow *view, int width, int height)
    : m_view(view)
{
    RegisterContainerClassOnce(&ViewContainer::ContainerProc);
    // A child window needs a parent from the start; the hidden parking window holds it until the host calls
    // SetParent, which leaves the WS_CHILD style as it is.
    m_parking = CreateWindowExW(0, containerClassName, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                ThisModule(), nullptr);
    m_container = CreateWindowExW(0, containerClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width,
                                  height, m_parking, nullptr, ThisModule(), nullptr);
    if (!m_container || !view) {
        return;
    }
    SetWindowLongPtrW(m_container, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_foreign.reset(QWindow::fromWinId(reinterpret_cast<WId>(m_container)));
    if (!m_foreign) {
        return;
    }
    view->setFlags(view->flags() | Qt::FramelessWindowHint);
    view->setParent(m_foreign.get());
    FitView();
    view->show();
}

ViewContainer::~ViewContainer()
{
    if (m_view) {
        m_view->hide();
        m_view->setParent(nullptr);
    }
    // Qt does not own a foreign window's handle: the stand-in goes first, then the native windows.
    m_foreign.reset();
    if (m_container) {
        SetWindowLongPtrW(m_container, GWLP_USERDATA, 0);
        DestroyWindow(m_container);
    }
    if (m_parking) {
        DestroyWindow(m_parking);
    }
}

void ViewContainer::AddTopLevelMessageHandler(TopLevelMessageHandler handler)
{
    m_handlers.push_back(std::move(handler));
}

std::optional<LRESULT> ViewContainer::HandleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    for (const TopLevelMessageHandler &handler : m_handlers) {
        if (std::optional<LRESULT> result = handler(window, message, wparam, lparam)) {
            return result;
        }
    }
    // Windows broadcasts these to top-level windows only; Qt's window here is a child, so it gets a copy. The
    // host still handles the original.
    if (IsBroadcastForView(message)) {
        if (HWND qtWindow = QtWindowHandle(m_view)) {
            SendMessageW(qtWindow, message, wparam, lparam);
        }
    }
    return std::nullopt;
}

void ViewContainer::FitView()
{
    if (!m_view || !m_container) {
        return;
    }
    RECT client{};
    GetClientRect(m_container, &client);
    // QWindow geometry is in device-independent pixels; the container's client area is in physical ones.
    const LogicalSize size = ViewSizeFor(client.right, client.bottom, m_view->devicePixelRatio());
    m_view->setGeometry(0, 0, size.width, size.height);
}

LRESULT CALLBACK ViewContainer::ContainerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    auto *self = reinterpret_cast<ViewContainer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    switch (message) {
    case WM_SIZE:
        self->FitView();
        return 0;
    case WM_SETFOCUS:
        // The host gives the focus to the container; the keys belong to the Qt window inside it.
        if (HWND qtWindow = QtWindowHandle(self->m_view)) {
            SetFocus(qtWindow);
        }
        return 0;
    case WM_ERASEBKGND:
        // The Qt window covers the whole client area.
        return 1;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

} // namespace tavrin::windows
