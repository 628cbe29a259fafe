#include "win32_window.h"

#include "app_mode.h"
#include "dpi_scale.h"

#include <dwmapi.h>
#include <memory>
#include <optional>
#include <string_view>
#include <tavrin/tavrin_engine.h>
#include <type_traits>

namespace zelvano::host {
namespace {

// The icon resource of the program file.
constexpr WORD appIconResource = 101;
// DWMWA_USE_IMMERSIVE_DARK_MODE, newer than the SDK headers of the cross compiler.
constexpr DWORD immersiveDarkModeAttribute = 20;

// Window objects in existence; the window class is unregistered when it drops to 0. Main thread only.
std::int32_t liveWindowCount = 0;

// Registers the host window class once and remembers whether it is registered.
class WindowClassRegistrar {
public:
    // Created on first use and never freed, so a window object destroyed late in the process still finds it.
    static WindowClassRegistrar &Instance()
    {
        static auto *const registrar = new WindowClassRegistrar;
        return *registrar;
    }

    void RegisterOnce(WNDPROC windowProc)
    {
        if (m_windowClassRegistered) {
            return;
        }
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(appIconResource));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = Win32Window::windowClassName;
        RegisterClassW(&windowClass);
        m_windowClassRegistered = true;
    }

    // Fails while a window of the class still exists (its WM_DESTROY is running); the flag stays set then, and
    // the call that follows the window's destruction unregisters it.
    void Unregister()
    {
        if (UnregisterClassW(Win32Window::windowClassName, GetModuleHandleW(nullptr)) ||
            GetLastError() == ERROR_CLASS_DOES_NOT_EXIST) {
            m_windowClassRegistered = false;
        }
    }

private:
    WindowClassRegistrar() = default;

    bool m_windowClassRegistered = false;
};

struct LibraryRelease {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryRelease>;

// A function that only newer Windows versions export.
template<class Function> Function LookUpFunction(HMODULE library, const char *name)
{
    const FARPROC address = GetProcAddress(library, name);
    // Going through void(*)() keeps GCC's function-cast warning quiet for this deliberate cast.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// Windows 10 1607 scales the title bar and frame of a per-monitor v1 window only when asked; per-monitor v2
// does it anyway, and older systems lack the function.
void EnableNonClientScaling(HWND window)
{
    const Library user32(LoadLibraryExW(L"User32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!user32) {
        return;
    }
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI *)(HWND);
    if (const auto enable =
            LookUpFunction<EnableNonClientDpiScalingFunction>(user32.get(), "EnableNonClientDpiScaling")) {
        enable(window);
    }
}

// WM_SETTINGCHANGE names the changed area in lParam; "ImmersiveColorSet" covers the light and dark app mode.
bool IsAppModeChange(LPARAM lparam)
{
    const auto *area = reinterpret_cast<const wchar_t *>(lparam);
    return area && std::wstring_view(area) == L"ImmersiveColorSet";
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    --liveWindowCount;
    Teardown();
}

bool Win32Window::OpenWindow(const std::wstring &title, Origin origin, Extent size)
{
    Teardown();
    WindowClassRegistrar::Instance().RegisterOnce(&Win32Window::StaticWindowProc);

    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const unsigned dpi = TavrinGetDpiForMonitor(monitor);

    HWND window = CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, ScaleToDpi(origin.x, dpi),
                                  ScaleToDpi(origin.y, dpi), ScaleToDpi(size.width, dpi), ScaleToDpi(size.height, dpi),
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) {
        return false;
    }
    ApplyTitleBarTheme(window);
    return AfterCreate();
}

bool Win32Window::Reveal()
{
    return ShowWindow(m_nativeWindow, SW_SHOWNORMAL) != FALSE;
}

void Win32Window::Teardown()
{
    BeforeDestroy();
    if (m_nativeWindow) {
        DestroyWindow(m_nativeWindow);
        m_nativeWindow = nullptr;
    }
    if (liveWindowCount == 0) {
        WindowClassRegistrar::Instance().Unregister();
    }
}

void Win32Window::AttachContent(HWND child)
{
    m_contentWindow = child;
    SetParent(child, m_nativeWindow);
    const RECT client = ClientRect();
    MoveWindow(child, client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
    SetFocus(child);
}

RECT Win32Window::ClientRect() const
{
    RECT client{};
    GetClientRect(m_nativeWindow, &client);
    return client;
}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    const std::optional<bool> dark = windows::AppsUseDarkTitleBar();
    if (!dark) {
        return;
    }
    const BOOL useDarkTitleBar = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &useDarkTitleBar, sizeof useDarkTitleBar);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        m_nativeWindow = nullptr;
        Teardown();
        if (m_exitOnClose) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE: {
        const RECT client = ClientRect();
        if (m_contentWindow) {
            MoveWindow(m_contentWindow, client.left, client.top, client.right - client.left, client.bottom - client.top,
                       TRUE);
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (m_contentWindow) {
            SetFocus(m_contentWindow);
        }
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    case WM_SETTINGCHANGE:
        // A change of the app mode alone comes as this broadcast, without a colourisation change.
        if (IsAppModeChange(lparam)) {
            ApplyTitleBarTheme(window);
        }
        return DefWindowProcW(window, message, wparam, lparam);
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::AfterCreate()
{
    return true;
}

void Win32Window::BeforeDestroy() {}

LRESULT CALLBACK Win32Window::StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableNonClientScaling(window);
        self->m_nativeWindow = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        const LRESULT result = self->HandleMessage(window, message, wparam, lparam);
        if (message == WM_NCDESTROY) {
            // The handle's last message: the slot must not keep an address the object may outlive no more.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        }
        return result;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace zelvano::host
