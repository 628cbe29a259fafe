#pragma once

#include "tavrin_engine.h"

class QQuickItem;
class QQuickWindow;
class QRectF;

namespace tavrin {

/// Processes events until the window's images (anywhere in its visual item tree) have loaded and the global thread pool
/// (font files, for one) is idle, or `timeoutMs` has passed. What the workers finish takes effect on this thread, so
/// events are processed while waiting. Returns whether everything finished.
TAVRIN_API bool waitForBackgroundWork(const QQuickWindow &window, int timeoutMs);

/// Whether the window's images are loading or waiting for their turn to load, or the global thread pool has work:
/// what `waitForBackgroundWork` waits for. An item waits for its turn while its `waitingForTurn` property is true.
[[nodiscard]] TAVRIN_API bool backgroundWorkPending(const QQuickWindow &window);

/// Whether an image of the window is loading now, leaving out those still waiting for their turn.
[[nodiscard]] TAVRIN_API bool imagesLoading(const QQuickWindow &window);

/// Whether every visible image under `from` (itself included) that lies at least in part inside `sceneArea` shows
/// its picture: none of them loading or waiting for its turn. An image whose file failed counts as shown; nothing
/// more will come for it.
[[nodiscard]] TAVRIN_API bool imagesShown(const QQuickItem &from, const QRectF &sceneArea);

} // namespace tavrin
