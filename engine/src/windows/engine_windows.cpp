// Windows only: the engine functions of tavrin_engine.h that exist on Windows alone.

#include "engine_windows.h"

#include "../engine.h"
#include "view_container.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

struct LibraryRelease {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};

// The DPI of a monitor where Windows 8.1's per-monitor query exists; the system DPI elsewhere.
UINT MonitorDpi(HMONITOR monitor)
{
    // MDT_EFFECTIVE_DPI; shcore.dll is looked up at run time so the engine still loads on Windows 7.
    constexpr int effectiveDpi = 0;
    using GetDpiForMonitorFunction = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    // Only from the system folder: a shcore.dll beside the program or in the working folder must not be loaded.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryRelease> shcore(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (shcore) {
        const auto getDpi = reinterpret_cast<GetDpiForMonitorFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(shcore.get(), "GetDpiForMonitor")));
        UINT dpiX = 0;
        UINT dpiY = 0;
        if (getDpi && SUCCEEDED(getDpi(monitor, effectiveDpi, &dpiX, &dpiY)) && dpiX > 0) {
            return dpiX;
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// Points this library's C runtime streams at the console, when the process has one. The host may be built by
// another compiler with another runtime, whose reopening this runtime's streams do not see.
void ReopenOnConsole()
{
    if (!GetConsoleWindow()) {
        return;
    }
    FILE *stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio(true);
    std::cout.clear();
    std::cerr.clear();
}

} // namespace

namespace tavrin::windows {

ViewContainer *ViewContainerOf(TavrinViewControllerRef controller)
{
    return controller ? reinterpret_cast<tavrin::ViewController *>(controller)->nativeContainer() : nullptr;
}

} // namespace tavrin::windows

namespace tavrin {

// Made when first asked for, which is after the QQuickWindow exists (the host asks for the native window once the
// view controller is made), and dropped with the view controller.
windows::ViewContainer *ViewController::nativeContainer()
{
    if (!m_container) {
        if (!m_window) {
            return nullptr;
        }
        const double ratio = m_window->devicePixelRatio() > 0 ? m_window->devicePixelRatio() : 1.0;
        // Kept even when it could not be made, so the next message does not try again.
        m_container = std::make_unique<windows::ViewContainer>(
            m_window.get(), static_cast<int>(std::lround(m_window->width() * ratio)),
            static_cast<int>(std::lround(m_window->height() * ratio)));
    }
    return m_container->IsValid() ? m_container.get() : nullptr;
}

} // namespace tavrin

extern "C" {

TAVRIN_API bool TavrinViewControllerHandleTopLevelWindowProc(TavrinViewControllerRef controller, HWND window,
                                                             UINT message, WPARAM wparam, LPARAM lparam,
                                                             LRESULT *result)
{
    tavrin::windows::ViewContainer *container = tavrin::windows::ViewContainerOf(controller);
    if (!container) {
        return false;
    }
    const std::optional<LRESULT> handled = container->HandleTopLevelMessage(window, message, wparam, lparam);
    if (handled && result) {
        *result = *handled;
    }
    return handled.has_value();
}

TAVRIN_API UINT TavrinGetDpiForMonitor(HMONITOR monitor)
{
    return MonitorDpi(monitor);
}

TAVRIN_API void TavrinEngineResyncOutputStreams(void)
{
    ReopenOnConsole();
}

} // extern "C"
