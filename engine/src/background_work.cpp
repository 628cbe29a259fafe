#include "tavrin/background_work.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>

namespace tavrin {

namespace {

enum class Waiting { Left, Counted };

// Items made by loaders and page stacks are not QObject children of the window's content, so the visual item
// tree is walked.
bool anyImageLoading(const QQuickWindow &window, Waiting waiting)
{
    QList<const QQuickItem *> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeLast();
        // Image, AnimatedImage and BorderImage: the types with a loading `progress`; status 2 is Loading.
        if (item->metaObject()->indexOfProperty("progress") >= 0 && item->property("status").toInt() == 2)
            return true;
        if (waiting == Waiting::Counted && item->property("waitingForTurn").toBool())
            return true;
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return false;
}

} // namespace

bool backgroundWorkPending(const QQuickWindow &window)
{
    return anyImageLoading(window, Waiting::Counted) || QThreadPool::globalInstance()->activeThreadCount() > 0;
}

bool imagesLoading(const QQuickWindow &window)
{
    return anyImageLoading(window, Waiting::Left);
}

bool imagesShown(const QQuickItem &from, const QRectF &sceneArea)
{
    QList<const QQuickItem *> pending{&from};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeLast();
        if (!item->isVisible())
            continue;
        // Image status: 0 Null (no source), 1 Ready, 2 Loading, 3 Error.
        const bool isImage = item->metaObject()->indexOfProperty("progress") >= 0;
        const bool unshown =
            isImage && (item->property("status").toInt() == 2 || item->property("waitingForTurn").toBool());
        if (unshown && item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(sceneArea))
            return false;
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return true;
}

bool waitForBackgroundWork(const QQuickWindow &window, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (backgroundWorkPending(window)) {
        if (waited.elapsed() >= timeoutMs)
            return false;
        QThreadPool::globalInstance()->waitForDone(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace tavrin
