#pragma once

#include "tavrin_engine.h"

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;
class QRectF;

namespace tavrin {

/// Processes events until the window's images (anywhere in its visual item tree) have loaded and the global thread pool
/// (font files, for one) is idle, or `timeoutMs` has passed. What the workers finish takes effect on this thread, so
/// events are processed while waiting. Returns whether everything finished.
TAVRIN_API bool waitForBackgroundWork(const QQuickWindow &window, int timeoutMs);

/// Whether the window's images are loading, work the application registered for the window is pending, the QML
/// engine is still making objects between the window's frames, or the global thread pool has work: what
/// `waitForBackgroundWork` waits for.
[[nodiscard]] TAVRIN_API bool backgroundWorkPending(const QQuickWindow &window);

/// Whether an image of the window is loading now (work the application registered left out).
[[nodiscard]] TAVRIN_API bool imagesLoading(const QQuickWindow &window);

/// Registers work of the application's own for `window` that is not Qt's (pictures waiting for their turn to load,
/// say): while `isPending` answers true, `backgroundWorkPending` does too, so captures and the memory release wait
/// for it. The registration ends with `owner`, or with the window.
TAVRIN_API void addPendingWork(QQuickWindow &window, const QObject &owner, std::function<bool()> isPending);

/// Whether every visible image under `from` (itself included) that lies at least in part inside `sceneArea` shows
/// its picture: none of them is loading, nor, where `stillToCome` is given, answers true to it (an image whose
/// picture the application has not asked for yet). An image whose file failed counts as shown: nothing more will
/// come for it.
[[nodiscard]] TAVRIN_API bool imagesShown(const QQuickItem &from, const QRectF &sceneArea,
                                          const std::function<bool(const QQuickItem &)> &stillToCome = {});

} // namespace tavrin
