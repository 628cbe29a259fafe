/*
 * Answers two questions about the attached displays: how each is laid out, and which one the
 * pointer is on. Both enumerate the monitors afresh on every call and keep nothing afterwards, so
 * an index fits a list answered earlier only while the displays stay the same. Rectangles are
 * collected in the system's pixels and become logical pixels only when a display is written out as
 * JSON.
 */
#include "screen_info_plugin.h"

#include "plugin_channel.h"
#include "plugin_support.h"

#include <vector>

namespace {

using zelvano::json::ArrayWriter;
using zelvano::json::FlatObject;
using zelvano::json::ObjectWriter;
using zelvano::plugins::Reply;

struct Screen {
    HMONITOR monitor;
    RECT bounds;
    RECT workArea;
    bool primary;
};

// A monitor whose details cannot be read is left out, which moves the later ones up an index; TRUE
// is returned even then, since FALSE would end the enumeration.
BOOL CALLBACK CollectScreen(HMONITOR monitor, HDC, LPRECT, LPARAM screens) noexcept
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<Screen> *>(screens)->push_back(
            Screen{monitor, info.rcMonitor, info.rcWork, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

// The screens in the system's enumeration order, which is the order of their indices.
std::vector<Screen> EnumerateScreens()
{
    std::vector<Screen> screens;
    EnumDisplayMonitors(nullptr, nullptr, &CollectScreen, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

std::string Describe(const Screen &screen)
{
    // Each display is divided by its own scale, origin included, and fractions are kept: at 1.5, a
    // left edge of 3840 gives x 2560 and a width of 2560 gives about 1706.67.
    const double scale = zelvano::plugins::MonitorScale(screen.monitor);
    const RECT &b = screen.bounds;
    const RECT &w = screen.workArea;
    return ObjectWriter()
        .Add("x", b.left / scale)
        .Add("y", b.top / scale)
        .Add("width", (b.right - b.left) / scale)
        .Add("height", (b.bottom - b.top) / scale)
        .Add("workX", w.left / scale)
        .Add("workY", w.top / scale)
        .Add("workWidth", (w.right - w.left) / scale)
        .Add("workHeight", (w.bottom - w.top) / scale)
        .Add("scale", scale)
        .Add("primary", screen.primary)
        .Finish();
}

// Describes the displays: their bounds and work areas in logical pixels, their scale, the primary one and the
// one under the pointer.
class ScreenInfo {
public:
    explicit ScreenInfo(TavrinPluginRegistrarRef) {}

    void Handle(std::string_view method, const FlatObject &, Reply &reply)
    {
        if (method == plugin_channel::screen_info::screens) {
            ArrayWriter list;
            for (const Screen &screen : EnumerateScreens()) {
                list.AddRaw(Describe(screen));
            }
            reply.Success(ObjectWriter().AddRaw("screens", list.Finish()).Finish());
        } else if (method == plugin_channel::screen_info::cursorScreen) {
            CursorScreen(reply);
        } else {
            reply.Failure("unknown method");
        }
    }

private:
    static void CursorScreen(Reply &reply)
    {
        const std::vector<Screen> screens = EnumerateScreens();
        POINT cursor{};
        // Null when the position cannot be read or lies on no monitor; it then matches no
        // enumerated handle, and the primary screen is answered.
        HMONITOR underPointer = GetCursorPos(&cursor) ? MonitorFromPoint(cursor, MONITOR_DEFAULTTONULL) : nullptr;
        int primary = -1;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].monitor == underPointer) {
                reply.Success(ObjectWriter().Add("index", static_cast<int>(i)).Finish());
                return;
            }
            // Only remembered here, because the screen under the pointer may come later in the
            // list.
            if (screens[i].primary && primary < 0) {
                primary = static_cast<int>(i);
            }
        }
        if (primary < 0) {
            reply.Failure("no screen is attached");
            return;
        }
        reply.Success(ObjectWriter().Add("index", primary).Finish());
    }
};

} // namespace

extern "C" void ScreenInfoPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<ScreenInfo>::Register(registrar);
}
