#include "tavrin/background_work.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <algorithm>
#include <utility>

namespace tavrin {

namespace {

/// The work the application registered for one window (a child of the window).
class PendingWork : public QObject {
    Q_OBJECT

public:
    static PendingWork *of(const QQuickWindow &window)
    {
        return window.findChild<PendingWork *>(QString(), Qt::FindDirectChildrenOnly);
    }

    explicit PendingWork(QQuickWindow &window)
        : QObject(&window)
    {}

    void add(const QObject &owner, std::function<bool()> isPending)
    {
        m_checks.append({QPointer<const QObject>(&owner), std::move(isPending)});
    }

    [[nodiscard]] bool any()
    {
        m_checks.removeIf([](const Check &check) { return check.owner.isNull(); });
        return std::any_of(m_checks.cbegin(), m_checks.cend(), [](const Check &check) { return check.isPending(); });
    }

private:
    struct Check {
        QPointer<const QObject> owner;
        std::function<bool()> isPending;
    };
    QList<Check> m_checks;
};

/// Whether an image item is loading: an Image, AnimatedImage or BorderImage (the types with a loading `progress`)
/// whose `status` is Loading.
bool isLoadingImage(const QQuickItem &item)
{
    const QMetaObject *meta = item.metaObject();
    if (meta->indexOfProperty("progress") < 0)
        return false;
    const QMetaProperty status = meta->property(meta->indexOfProperty("status"));
    if (!status.isValid() || !status.isEnumType())
        return false;
    return status.read(&item).toInt() == status.enumerator().keyToValue("Loading");
}

} // namespace

bool imagesLoading(const QQuickWindow &window)
{
    // Items made by loaders and page stacks are not QObject children of the window's content, so the visual item
    // tree is walked.
    QList<const QQuickItem *> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeLast();
        if (isLoadingImage(*item))
            return true;
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return false;
}

bool backgroundWorkPending(const QQuickWindow &window)
{
    PendingWork *registered = PendingWork::of(window);
    // Objects the QML engine makes between the window's frames (asynchronous loaders) count as well. The window makes
    // its incubation controller when first asked; that changes nothing it shows.
    const QQmlIncubationController *incubating = const_cast<QQuickWindow &>(window).incubationController();
    return (registered && registered->any()) || imagesLoading(window) ||
           (incubating && incubating->incubatingObjectCount() > 0) ||
           QThreadPool::globalInstance()->activeThreadCount() > 0;
}

void addPendingWork(QQuickWindow &window, const QObject &owner, std::function<bool()> isPending)
{
    PendingWork *registered = PendingWork::of(window);
    if (!registered)
        registered = new PendingWork(window);
    registered->add(owner, std::move(isPending));
}

bool imagesShown(const QQuickItem &from, const QRectF &sceneArea,
                 const std::function<bool(const QQuickItem &)> &stillToCome)
{
    QList<const QQuickItem *> pending{&from};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeLast();
        if (!item->isVisible())
            continue;
        const bool isImage = item->metaObject()->indexOfProperty("progress") >= 0;
        const bool unshown = isImage && (isLoadingImage(*item) || (stillToCome && stillToCome(*item)));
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

#include "background_work.moc"
