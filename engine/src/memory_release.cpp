#include "tavrin/memory_release.h"

#include "tavrin/background_work.h"

#include <QQuickWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {

MemoryRelease::MemoryRelease(QQuickWindow &window, int stillMs)
    : QObject(&window)
    , m_window(window)
{
    m_still.setSingleShot(true);
    m_still.setInterval(stillMs);
    connect(&m_still, &QTimer::timeout, this, &MemoryRelease::release);
    // Frames are swapped on the render thread where there is one; the timer lives on this object's.
    connect(
        &window, &QQuickWindow::frameSwapped, this, [this] { m_still.start(); }, Qt::QueuedConnection);
}

void MemoryRelease::release()
{
    // Images still arriving will draw again soon, and what their decoding frees comes with them.
    if (backgroundWorkPending(m_window)) {
        m_still.start();
        return;
    }
    emit releasing();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    emit released();
}

} // namespace tavrin
