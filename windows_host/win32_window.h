// A DPI-aware top-level window whose client area is filled by one child window.
#pragma once

#include <cstdint>
#include <string>
#include <windows.h>

namespace zelvano::host {

// A position in 96-DPI units.
struct Origin {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A size in 96-DPI units.
struct Extent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A top-level window: window class, creation scaled to its monitor's DPI, a title bar that follows the
// system's dark app mode, message routing to the object, and a content window that fills the client area.
class Win32Window {
public:
    // The window class every host window belongs to.
    static constexpr const wchar_t *windowClassName = L"TAVRIN_RUNNER_WIN32_WINDOW";

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the native window, hidden, with `origin` and `size` (the outer frame, 96-DPI units) scaled to
    // the DPI of the monitor nearest to the origin. True when the window exists and AfterCreate succeeded.
    bool OpenWindow(const std::wstring &title, Origin origin, Extent size);
    // Shows the window in its normal state; true when it was visible before.
    bool Reveal();
    // Runs BeforeDestroy, destroys the native window if there is one, and unregisters the window class once
    // no window object is left.
    void Teardown();
    // Makes `child` the window that fills the client area and gives it the keyboard focus.
    void AttachContent(HWND child);
    // When set, the destruction of the native window posts the quit message.
    void SetExitOnClose(bool exitOnClose) { m_exitOnClose = exitOnClose; }
    [[nodiscard]] RECT ClientRect() const;
    [[nodiscard]] HWND NativeWindow() const { return m_nativeWindow; }

    // Gives `window` a dark or light title bar as "AppsUseLightTheme" asks; without the value nothing changes.
    static void ApplyTitleBarTheme(HWND window);

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // Called once the native window exists; false makes OpenWindow fail.
    virtual bool AfterCreate();
    // Called before the native window is destroyed and again whenever Teardown runs.
    virtual void BeforeDestroy();

private:
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

    bool m_exitOnClose = false;
    HWND m_nativeWindow = nullptr;
    HWND m_contentWindow = nullptr;
};

} // namespace zelvano::host
