#pragma once

#include "tavrin_engine.h"

#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace tavrin {

/// Hands the memory the heap holds free back to the system once a window has been still for a while: no frame
/// drawn and no image loading.
///
/// A screen that went and the photographs decoded on the image threads leave megabytes free inside the
/// allocator's arenas, and the allocator keeps those pages resident until it is asked to return them. Asking
/// after every frame would cost the frames; asking once the window has stopped changing costs a millisecond
/// nobody waits for. Where the allocator has no such request (outside glibc), nothing is done.
class TAVRIN_API MemoryRelease : public QObject {
    Q_OBJECT

public:
    /// How long a window stays still before its memory is released.
    static constexpr int defaultStillMs = 1000;

    /// Watches `window`, whose child it becomes.
    explicit MemoryRelease(QQuickWindow &window, int stillMs = defaultStillMs);

signals:
    /// Just before each release: what is held for nothing shown now (the pictures of pages behind others) can be
    /// let go of here, so that its memory goes back with the rest.
    void releasing();
    /// After each release: once per stretch of stillness that follows a drawn frame.
    void released();

private:
    void release();

    QQuickWindow &m_window;
    QTimer m_still;
};

} // namespace tavrin
