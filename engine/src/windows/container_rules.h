// Windows only, without Qt: the rules of the view container that can be checked on their own.
#pragma once

#include <windows.h>

namespace tavrin::windows {

// A size in the Qt window's device-independent pixels.
struct LogicalSize {
    int width = 0;
    int height = 0;
};

// The size that makes the Qt window fill a client area of `width` × `height` physical pixels at `ratio` physical
// pixels per device-independent pixel, rounded to whole pixels. A ratio that is not a positive number counts as 1.
[[nodiscard]] LogicalSize ViewSizeFor(int width, int height, double ratio);

// The top-level window that holds `window`, which may be the window itself; null for none. The host adopts the
// view's container as a child of its own window, so this is the host's window once the view is attached.
[[nodiscard]] HWND TopLevelWindowOf(HWND window);

// Whether a message of the host's top-level window is one of the broadcasts that Windows sends to top-level windows
// only and that Qt reads (colour scheme, screens, theme): the container hands the Qt window a copy.
[[nodiscard]] bool IsBroadcastForView(UINT message);

} // namespace tavrin::windows
