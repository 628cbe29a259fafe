/*
 * Keeps a minimum and a maximum size on the host's top-level window, given in logical pixels and
 * enforced in physical ones. A call is checked, the window is subclassed if it is not yet, the
 * limit is stored and the window is resized to its present size so that the limit takes hold. From
 * then on SubclassProc answers each WM_GETMINMAXINFO from the two stored limits, converting them
 * with the scale of the window's monitor at that moment.
 */
#include "desktop_window_sizing_plugin.h"

#include "plugin_channel.h"
#include "plugin_support.h"

#include <algorithm>
#include <commctrl.h>

namespace {

using zelvano::json::FlatObject;
using zelvano::plugins::Reply;

// A size limit in logical pixels; 0 in a dimension leaves that dimension free.
struct Limit {
    double width = 0.0;
    double height = 0.0;
};

// Holds the minimum and maximum size of the host's top-level window and enforces them through
// WM_GETMINMAXINFO, which the window only sees through a subclass of its window procedure.
class DesktopWindowSizing {
public:
    explicit DesktopWindowSizing(TavrinPluginRegistrarRef registrar)
        : m_registrar(registrar)
    {}
    DesktopWindowSizing(const DesktopWindowSizing &) = delete;
    DesktopWindowSizing &operator=(const DesktopWindowSizing &) = delete;
    // The subclass holds a raw pointer to this object, so it must be gone before the object is.
    ~DesktopWindowSizing() { Unhook(); }

    void Handle(std::string_view method, const FlatObject &arguments, Reply &reply)
    {
        if (method != plugin_channel::desktop_window_sizing::setMinimumSize &&
            method != plugin_channel::desktop_window_sizing::setMaximumSize) {
            reply.Failure("unknown method");
            return;
        }
        // A member that is missing or not a number becomes -1 and is refused with the negative
        // ones. 0 passes, since it frees that dimension: a width of 0 with a height of 600 limits
        // the height alone.
        const double width = arguments.Number("width").value_or(-1.0);
        const double height = arguments.Number("height").value_or(-1.0);
        if (width < 0.0 || height < 0.0) {
            reply.Failure("width and height must be numbers of at least 0");
            return;
        }
        // Hooking comes before storing, so a call that fails here leaves the earlier limits as
        // they were.
        if (!Hook()) {
            reply.Failure("the top-level window is not available");
            return;
        }
        (method == plugin_channel::desktop_window_sizing::setMinimumSize ? m_minimum : m_maximum) =
            Limit{width, height};
        // The limit has to be stored by now, because the resize reads it back through
        // SubclassProc.
        ApplyToCurrentSize();
        reply.Success();
    }

private:
    static constexpr UINT_PTR subclassId = 1;

    bool Hook()
    {
        HWND window = TavrinRegistrarGetTopLevelWindow(m_registrar);
        if (!window) {
            return false;
        }
        if (window == m_window) {
            return true;
        }
        // The registrar now gives another window than the hooked one; the old window lets go of
        // this object first.
        Unhook();
        if (!SetWindowSubclass(window, &DesktopWindowSizing::SubclassProc, subclassId,
                               reinterpret_cast<DWORD_PTR>(this))) {
            return false;
        }
        m_window = window;
        return true;
    }

    void Unhook()
    {
        if (m_window) {
            RemoveWindowSubclass(m_window, &DesktopWindowSizing::SubclassProc, subclassId);
            m_window = nullptr;
        }
    }

    // A size change runs through WM_GETMINMAXINFO, so the window takes the new limits at once.
    void ApplyToCurrentSize() const
    {
        RECT bounds{};
        if (GetWindowRect(m_window, &bounds)) {
            SetWindowPos(m_window, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    void AdjustTrackingSizes(HWND window, MINMAXINFO &info) const
    {
        // The scale is read anew each time rather than stored with the limits, so they stay right
        // when the window moves to a monitor with another DPI.
        const double scale = zelvano::plugins::WindowScale(window);
        if (m_minimum.width > 0.0) {
            info.ptMinTrackSize.x = zelvano::plugins::ToPhysical(m_minimum.width, scale);
        }
        if (m_minimum.height > 0.0) {
            info.ptMinTrackSize.y = zelvano::plugins::ToPhysical(m_minimum.height, scale);
        }
        if (m_maximum.width > 0.0) {
            info.ptMaxTrackSize.x = zelvano::plugins::ToPhysical(m_maximum.width, scale);
            // The maximized size is held to the same limit: a maximum width of 800 at scale 1.5 is
            // 1200, so a maximized width of 1920 drops to 1200, while a smaller one stays.
            info.ptMaxSize.x = std::min(info.ptMaxSize.x, info.ptMaxTrackSize.x);
        }
        if (m_maximum.height > 0.0) {
            info.ptMaxTrackSize.y = zelvano::plugins::ToPhysical(m_maximum.height, scale);
            info.ptMaxSize.y = std::min(info.ptMaxSize.y, info.ptMaxTrackSize.y);
        }
    }

    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                         DWORD_PTR self) noexcept
    {
        auto *sizing = reinterpret_cast<DesktopWindowSizing *>(self);
        // This is the last message a window gets. Unhooking here clears m_window, so neither the
        // destructor nor a later Hook works on a dead handle.
        if (message == WM_NCDESTROY) {
            sizing->Unhook();
            return DefSubclassProc(window, message, wparam, lparam);
        }
        // The rest of the chain runs first and fills in its own sizes; the limits then replace
        // only the dimensions that are set.
        const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
        if (message == WM_GETMINMAXINFO) {
            sizing->AdjustTrackingSizes(window, *reinterpret_cast<MINMAXINFO *>(lparam));
            return 0;
        }
        return result;
    }

    TavrinPluginRegistrarRef m_registrar;
    HWND m_window = nullptr;
    Limit m_minimum;
    Limit m_maximum;
};

} // namespace

extern "C" void DesktopWindowSizingPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<DesktopWindowSizing>::Register(registrar);
}
