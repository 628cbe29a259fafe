// Windows only: the engine functions of tavrin_engine.h that exist on Windows alone.

#include "engine_windows.h"

#include "../engine.h"
#include "view_container.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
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

// The containers of the view controllers, on the UI thread only.
std::map<TavrinViewControllerRef, std::unique_ptr<tavrin::windows::ViewContainer>> &Containers()
{
    static std::map<TavrinViewControllerRef, std::unique_ptr<tavrin::windows::ViewContainer>> containers;
    return containers;
}

} // namespace

namespace tavrin::windows {

// Made when first asked for, which is after the view controller's QQuickWindow exists (the host asks for the
// native window once the view controller is made), and dropped when the view controller goes.
ViewContainer *ViewContainerOf(TavrinViewControllerRef controller)
{
    if (!controller) {
        return nullptr;
    }
    auto &containers = Containers();
    if (const auto found = containers.find(controller); found != containers.end()) {
        return found->second->IsValid() ? found->second.get() : nullptr;
    }
    auto *view = reinterpret_cast<tavrin::ViewController *>(controller);
    QQuickWindow *window = view->window();
    if (!window) {
        return nullptr;
    }
    const double ratio = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    auto container = std::make_unique<ViewContainer>(window, static_cast<int>(std::lround(window->width() * ratio)),
                                                     static_cast<int>(std::lround(window->height() * ratio)));
    // Kept even when it could not be made, so the next message does not try again.
    QObject::connect(view, &QObject::destroyed, [controller] { Containers().erase(controller); });
    ViewContainer *made = containers.emplace(controller, std::move(container)).first->second.get();
    return made->IsValid() ? made : nullptr;
}

} // namespace tavrin::windows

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
