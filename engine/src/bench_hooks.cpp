// Benchmark hooks, built only with ZELVANO_BENCH_HOOKS: the shipped program does not read these variables.
#include "bench_hooks.h"

#include "tavrin/background_work.h"
#include "tavrin/memory_release.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

namespace tavrin {

namespace {

// steady_clock reads CLOCK_MONOTONIC on Linux, the clock the benchmark reads outside; clock_gettime itself does not
// exist with MSVC.
long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The visible item of that name in the window, depth first; null when none is shown.
QQuickItem *findShown(const QQuickWindow &window, const QString &name)
{
    QList<QQuickItem *> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (!item->isVisible())
            continue;
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

/// Whether the item of that name is shown with every image of it inside the window drawn. A photograph of the app
/// waiting for its turn to ask for its picture (its `waitingForTurn`) has none yet.
bool shownComplete(const QQuickWindow &window, const QString &name)
{
    const QQuickItem *item = findShown(window, name);
    return item && imagesShown(*item, QRectF(0, 0, window.width(), window.height()),
                               [](const QQuickItem &image) { return image.property("waitingForTurn").toBool(); });
}

/// The object of that name among the QML objects that items hold (a Timer, say), wherever it lies in the tree.
QObject *findObject(const QQuickWindow &window, const QString &name)
{
    QList<QQuickItem *> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (QObject *found = item->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return found;
        pending.append(item->childItems());
    }
    return nullptr;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void printAndQuit(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void click(QQuickWindow &window, const QQuickItem &item)
{
    const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&window, &release);
}

/// Takes the moment a QML signal is emitted (a Timer's `triggered`), which only the meta-object names.
class SignalStamp : public QObject {
    Q_OBJECT

public:
    explicit SignalStamp(QObject *sender, const char *signal)
        : QObject(sender)
    {
        connect(sender, signal, this, SLOT(stamp()));
    }
    [[nodiscard]] long long at() const { return m_at; }

private slots:
    void stamp()
    {
        if (m_at == 0)
            m_at = monotonicNs();
    }

private:
    long long m_at = 0;
};

// TAVRIN_BENCH_FIRST_FRAME and TAVRIN_BENCH_FRAME_SHOWING: the moment the frame is presented, printed as
// "first-frame-ns N" before the program quits. With TAVRIN_BENCH_SINCE=objectName the moment that object (a QML
// Timer) triggered comes first, as "since-ns N".
void watchFrame(QQuickWindow &window, const QString &showing, const QString &since)
{
    // Waiting for the item, then armed before the scene is synchronised for a frame that shows it (the UI thread
    // waits meanwhile), then reported once when that frame is presented.
    enum Stage : int { Waiting, Armed, Reported };
    auto stage = std::make_shared<std::atomic_int>(showing.isEmpty() ? Armed : Waiting);
    auto sinceNs = std::make_shared<std::atomic<long long>>(0);
    auto stamp = std::make_shared<QPointer<SignalStamp>>();
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&window, stage, showing, since, stamp, sinceNs] {
        if (!since.isEmpty() && !*stamp) {
            if (QObject *timer = findObject(window, since))
                *stamp = new SignalStamp(timer, SIGNAL(triggered()));
        }
        if (*stage != Waiting || !shownComplete(window, showing))
            return;
        // A frame after the signal only: the item may already show before it (a page made ahead of its turn).
        if (!since.isEmpty() && (!*stamp || (*stamp)->at() == 0))
            return;
        if (*stamp)
            *sinceNs = (*stamp)->at();
        *stage = Armed;
    });
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [stage, sinceNs] {
            int armed = Armed;
            if (!stage->compare_exchange_strong(armed, Reported))
                return;
            const long long at = monotonicNs();
            const long long from = *sinceNs;
            QMetaObject::invokeMethod(
                qApp,
                [at, from] {
                    QByteArray line;
                    if (from != 0)
                        line = "since-ns " + QByteArray::number(from) + '\n';
                    printAndQuit(line + "first-frame-ns " + QByteArray::number(at));
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// TAVRIN_BENCH_REST_MEMORY=shown[,click...]: once the item `shown` is drawn complete and the window has come to
// rest (its memory release has run), each further item is clicked in turn, the window coming to rest after each;
// then the resident memory is printed as "resident-kib N" and the program quits.
void watchRestMemory(QQuickWindow &window, const QStringList &steps)
{
    auto *release = window.findChild<MemoryRelease *>();
    if (!release || steps.isEmpty()) {
        std::fprintf(stderr, "TAVRIN_BENCH_REST_MEMORY: no memory release on the window, or no steps\n");
        return;
    }
    struct Walk {
        QStringList steps;
        int next = 0;       // the step to take at the next rest
        bool shown = false; // the first item has been drawn complete
    };
    auto walk = std::make_shared<Walk>(Walk{steps});
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&window, walk] {
        if (!walk->shown && shownComplete(window, walk->steps.first()))
            walk->shown = true;
    });
    QObject::connect(release, &MemoryRelease::released, &window, [&window, walk] {
        if (!walk->shown)
            return;
        if (++walk->next >= walk->steps.size()) {
            printAndQuit("resident-kib " + QByteArray::number(residentKiB()));
            return;
        }
        const QString name = walk->steps.at(walk->next);
        QQuickItem *item = findShown(window, name);
        if (!item) {
            std::fprintf(stderr, "TAVRIN_BENCH_REST_MEMORY: no item %s shown\n", qPrintable(name));
            QCoreApplication::exit(1);
            return;
        }
        click(window, *item);
        window.update();
    });
}

} // namespace

void watchFrameForBenchmark(QQuickWindow &window)
{
    const QString showing = qEnvironmentVariable("TAVRIN_BENCH_FRAME_SHOWING");
    const QString since = qEnvironmentVariable("TAVRIN_BENCH_SINCE");
    if (qEnvironmentVariableIsSet("TAVRIN_BENCH_FIRST_FRAME") || !showing.isEmpty())
        watchFrame(window, showing, since);
    if (const QString rest = qEnvironmentVariable("TAVRIN_BENCH_REST_MEMORY"); !rest.isEmpty())
        watchRestMemory(window, rest.split(u',', Qt::SkipEmptyParts));
}

} // namespace tavrin

#include "bench_hooks.moc"
