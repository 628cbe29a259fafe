/*
 * Converts physical sizes to logical ones, finds a window's top-level ancestor and picks out the
 * broadcasts to copy, without keeping state.
 */
#include "container_rules.h"

#include <cmath>

namespace tavrin::windows {

LogicalSize ViewSizeFor(int width, int height, double ratio)
{
    const double scale = std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
    // 1500 pixels at ratio 1.5 give 1000; halves round away from zero.
    return LogicalSize{static_cast<int>(std::lround(width / scale)), static_cast<int>(std::lround(height / scale))};
}

HWND TopLevelWindowOf(HWND window)
{
    return window && IsWindow(window) ? GetAncestor(window, GA_ROOT) : nullptr;
}

bool IsBroadcastForView(UINT message)
{
    switch (message) {
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        return true;
    default:
        return false;
    }
}

} // namespace tavrin::windows
