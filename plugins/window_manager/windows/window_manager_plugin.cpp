#include "window_manager_plugin.h"

#include "plugin_channel.h"
#include "plugin_support.h"

#include <commctrl.h>
#include <cstdint>
#include <shobjidl.h>
#include <vector>
#include <wrl/client.h>

namespace {

using zelvano::json::FlatObject;
using zelvano::json::ObjectWriter;
using zelvano::json::OptionalMembers;
using zelvano::plugins::Reply;

// Owns one GDI brush.
class Brush {
public:
    Brush() = default;
    explicit Brush(HBRUSH brush)
        : m_brush(brush)
    {}
    Brush(const Brush &) = delete;
    Brush &operator=(const Brush &) = delete;
    ~Brush() { Reset(); }

    void Reset(HBRUSH brush = nullptr)
    {
        if (m_brush) {
            DeleteObject(m_brush);
        }
        m_brush = brush;
    }
    // Gives the brush up without deleting it.
    void Forget() { m_brush = nullptr; }
    [[nodiscard]] HBRUSH Get() const { return m_brush; }

private:
    HBRUSH m_brush = nullptr;
};

// Options of waitUntilReadyToShow; a missing option leaves that part of the window as it is.
struct ShowOptions {
    std::optional<double> width;
    std::optional<double> height;
    bool center = false;
    std::optional<std::uint32_t> backgroundColor;
    std::optional<bool> skipTaskbar;
    std::string titleBarStyle = "normal";
};

RECT BoundsOf(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds;
}

// The monitor under the pointer, or the primary one when no monitor holds the pointer.
HMONITOR PointerMonitor()
{
    POINT cursor{};
    HMONITOR monitor = GetCursorPos(&cursor) ? MonitorFromPoint(cursor, MONITOR_DEFAULTTONULL) : nullptr;
    return monitor ? monitor : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

// A window without a caption that covers its whole monitor is in full-screen mode.
bool IsFullScreen(HWND window)
{
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) != 0) {
        return false;
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) {
        return false;
    }
    const RECT bounds = BoundsOf(window);
    return EqualRect(&info.rcMonitor, &bounds) != FALSE;
}

void ChangeStyle(HWND window, LONG_PTR add, LONG_PTR remove)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, (style | add) & ~remove);
    // Style changes of the frame only take effect once the frame is recalculated.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Sizes, places, shows and focuses the host's top-level window for the application. Sizes and positions are
// logical pixels of the monitor the window is on (of the target monitor when it is centred).
class WindowManager {
public:
    explicit WindowManager(TavrinPluginRegistrarRef registrar)
        : m_registrar(registrar)
    {}
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    ~WindowManager()
    {
        if (m_watched && IsWindow(m_watched)) {
            RemoveWindowSubclass(m_watched, &WindowManager::WatchProc, 0);
        }
        // A class background brush belongs to the class once set: the system deletes it when the class is
        // unregistered. So it is taken back and deleted only while the window (and so its class) still exists;
        // otherwise it is left to the class, and deleted exactly once either way.
        if (m_backgroundWindow && IsWindow(m_backgroundWindow)) {
            SetClassLongPtrW(m_backgroundWindow, GCLP_HBRBACKGROUND, 0);
        } else {
            m_background.Forget();
        }
    }

    void Handle(std::string_view method, const FlatObject &arguments, Reply &reply)
    {
        HWND window = TavrinRegistrarGetTopLevelWindow(m_registrar);
        if (!window) {
            reply.Failure("the top-level window is not available");
            return;
        }
        if (method == plugin_channel::window_manager::ensureInitialized) {
            reply.Success();
        } else if (method == plugin_channel::window_manager::waitUntilReadyToShow) {
            WaitUntilReadyToShow(window, arguments, reply);
        } else if (method == plugin_channel::window_manager::show) {
            Show(window);
            reply.Success();
        } else if (method == plugin_channel::window_manager::focus) {
            Focus(window);
            reply.Success();
        } else if (method == plugin_channel::window_manager::getBounds) {
            const RECT bounds = BoundsOf(window);
            const double scale = zelvano::plugins::WindowScale(window);
            reply.Success(ObjectWriter()
                              .Add("x", bounds.left / scale)
                              .Add("y", bounds.top / scale)
                              .Add("width", (bounds.right - bounds.left) / scale)
                              .Add("height", (bounds.bottom - bounds.top) / scale)
                              .Finish());
        } else {
            reply.Failure("unknown method");
        }
    }

private:
    static std::optional<ShowOptions> ReadOptions(const FlatObject &arguments, Reply &reply)
    {
        OptionalMembers members(arguments);
        ShowOptions options;
        options.width = members.Number("width");
        options.height = members.Number("height");
        options.center = members.Bool("center").value_or(false);
        const std::optional<std::int64_t> color = members.Integer("backgroundColor");
        options.skipTaskbar = members.Bool("skipTaskbar");
        options.titleBarStyle = members.String("titleBarStyle").value_or("normal");
        if (members.Error()) {
            reply.Failure(*members.Error());
            return std::nullopt;
        }
        if (options.width.value_or(1.0) <= 0.0 || options.height.value_or(1.0) <= 0.0) {
            reply.Failure("width and height must be positive");
            return std::nullopt;
        }
        if (color) {
            if (*color < 0 || *color > 0xFFFFFFFF) {
                reply.Failure("backgroundColor must be a 32-bit ARGB number");
                return std::nullopt;
            }
            options.backgroundColor = static_cast<std::uint32_t>(*color);
        }
        if (options.titleBarStyle != "normal" && options.titleBarStyle != "hidden") {
            reply.Failure("titleBarStyle must be \"normal\" or \"hidden\"");
            return std::nullopt;
        }
        return options;
    }

    // The options are applied at once, in the order the application expects, while the host still keeps the
    // window hidden, so it never shows at its first geometry. The answer, on which the application shows the
    // window, waits until the window is ready: the host shows it once the engine has drawn its first frame.
    void WaitUntilReadyToShow(HWND window, const FlatObject &arguments, Reply &reply)
    {
        const std::optional<ShowOptions> options = ReadOptions(arguments, reply);
        if (!options) {
            return;
        }
        if (options->titleBarStyle == "hidden") {
            ChangeStyle(window, 0, WS_CAPTION);
        }
        if (IsFullScreen(window)) {
            ChangeStyle(window, WS_OVERLAPPEDWINDOW, WS_POPUP);
        }
        // Restoring a hidden window would show it before the application asks for that.
        if (IsWindowVisible(window) && (IsZoomed(window) || IsIconic(window))) {
            ShowWindow(window, SW_RESTORE);
        }
        if (options->width || options->height) {
            Resize(window, *options);
        }
        if (options->center) {
            Center(window);
        }
        if (options->backgroundColor) {
            SetBackground(window, *options->backgroundColor);
        }
        if (options->skipTaskbar) {
            SetTaskbarEntry(window, !*options->skipTaskbar);
        }
        AnswerWhenReady(window, std::move(reply));
    }

    void AnswerWhenReady(HWND window, Reply reply)
    {
        if (m_ready || IsWindowVisible(window)) {
            m_ready = true;
            reply.Success();
            return;
        }
        m_waiting.push_back(std::move(reply));
        if (!m_watched && SetWindowSubclass(window, &WindowManager::WatchProc, 0, reinterpret_cast<DWORD_PTR>(this))) {
            m_watched = window;
        }
        if (!m_watched) {
            // Without a way to see the window shown, waiting could last for ever.
            AnswerWaiting();
        }
    }

    void AnswerWaiting()
    {
        m_ready = true;
        std::vector<Reply> waiting = std::move(m_waiting);
        m_waiting.clear();
        for (Reply &reply : waiting) {
            reply.Success();
        }
    }

    // Sees the host's window become visible. The answers go out from a posted message: the application shows
    // and focuses the window from them, which must not run inside the window's own change of state.
    static LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR data) noexcept
    {
        auto *self = reinterpret_cast<WindowManager *>(data);
        if (message == ReadyMessage()) {
            RemoveWindowSubclass(window, &WindowManager::WatchProc, 0);
            self->m_watched = nullptr;
            self->AnswerWaiting();
            return 0;
        }
        if (message == WM_WINDOWPOSCHANGED && !self->m_ready &&
            (reinterpret_cast<const WINDOWPOS *>(lparam)->flags & SWP_SHOWWINDOW) != 0) {
            self->m_ready = true;
            PostMessageW(window, ReadyMessage(), 0, 0);
        }
        return DefSubclassProc(window, message, wparam, lparam);
    }

    // A message number of its own, so it cannot meet one of the host's.
    static UINT ReadyMessage()
    {
        static const UINT message = RegisterWindowMessageW(L"ZelvanoWindowManagerReady");
        return message;
    }

    static void Resize(HWND window, const ShowOptions &options)
    {
        const RECT bounds = BoundsOf(window);
        const double scale = zelvano::plugins::WindowScale(window);
        const int width =
            options.width ? zelvano::plugins::ToPhysical(*options.width, scale) : bounds.right - bounds.left;
        const int height =
            options.height ? zelvano::plugins::ToPhysical(*options.height, scale) : bounds.bottom - bounds.top;
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Centres in the work area of the monitor under the pointer; the logical size is kept when that monitor
    // has another scale than the one the window was on.
    static void Center(HWND window)
    {
        HMONITOR target = PointerMonitor();
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(target, &info)) {
            return;
        }
        const RECT bounds = BoundsOf(window);
        const double ratio = zelvano::plugins::MonitorScale(target) / zelvano::plugins::WindowScale(window);
        const int width = zelvano::plugins::ToPhysical(bounds.right - bounds.left, ratio);
        const int height = zelvano::plugins::ToPhysical(bounds.bottom - bounds.top, ratio);
        const RECT &work = info.rcWork;
        const int x = work.left + (work.right - work.left - width) / 2;
        const int y = work.top + (work.bottom - work.top - height) / 2;
        SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The class background shows where the view does not cover the window, during a resize for one. A fully
    // transparent colour paints nothing, so the window effect's backdrop shows there.
    void SetBackground(HWND window, std::uint32_t argb)
    {
        HBRUSH brush =
            (argb >> 24) != 0 ? CreateSolidBrush(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF)) : nullptr;
        SetClassLongPtrW(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
        // The earlier brush goes only now that the class no longer refers to it.
        m_background.Reset(brush);
        m_backgroundWindow = window;
        InvalidateRect(window, nullptr, TRUE);
    }

    // The taskbar's own interface adds and removes the window's button without changing its frame, which the
    // tool-window style would do.
    void SetTaskbarEntry(HWND window, bool shown)
    {
        if (shown == !m_removedFromTaskbar) {
            return;
        }
        Microsoft::WRL::ComPtr<ITaskbarList> taskbar;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&taskbar)))) {
            return;
        }
        if (SUCCEEDED(taskbar->HrInit())) {
            const HRESULT result = shown ? taskbar->AddTab(window) : taskbar->DeleteTab(window);
            if (SUCCEEDED(result)) {
                m_removedFromTaskbar = !shown;
            }
        }
    }

    static void Show(HWND window)
    {
        ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(window);
    }

    // The keyboard focus belongs in the view, which is what the user types into.
    void Focus(HWND window) const
    {
        SetForegroundWindow(window);
        HWND view = TavrinViewGetNativeWindow(TavrinRegistrarGetView(m_registrar));
        SetFocus(view && IsChild(window, view) ? view : window);
    }

    TavrinPluginRegistrarRef m_registrar;
    Brush m_background;
    HWND m_backgroundWindow = nullptr; // whose class holds m_background
    bool m_removedFromTaskbar = false;
    bool m_ready = false;         // the host has shown the window once
    HWND m_watched = nullptr;     // the window being watched until it is shown
    std::vector<Reply> m_waiting; // waitUntilReadyToShow calls to answer once the window is ready
};

} // namespace

extern "C" void WindowManagerPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<WindowManager>::Register(registrar);
}
