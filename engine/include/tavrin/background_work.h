#pragma once

#include "tavrin_engine.h"

class QQuickWindow;

namespace tavrin {

/// Whether an image anywhere in the window's visual item tree is still loading. Items made by loaders and
/// page stacks are not QObject children of the window's content, so the item tree is walked.
[[nodiscard]] TAVRIN_API bool imagesLoading(const QQuickWindow &window);

/// Processes events until the window's images have loaded and the global thread pool (font files, for one)
/// is idle, or `timeoutMs` has passed. What the workers finish takes effect on this thread, so events are
/// processed while waiting. Returns whether everything finished.
TAVRIN_API bool waitForBackgroundWork(const QQuickWindow &window, int timeoutMs);

} // namespace tavrin
