// Benchmark hooks, built only with ZELVANO_BENCH_HOOKS: the shipped program does not read these variables.
#include "bench_hooks.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

namespace tavrin {

// Benchmarks time the start to a frame from outside: the first frame (TAVRIN_BENCH_FIRST_FRAME set), or the
// first that shows a visible item of a given name (TAVRIN_BENCH_FRAME_SHOWING=objectName). The moment the frame
// was presented is printed as "first-frame-ns N" (CLOCK_MONOTONIC) and the program quits.
void watchFrameForBenchmark(QQuickWindow &window)
{
    const QString showing = qEnvironmentVariable("TAVRIN_BENCH_FRAME_SHOWING");
    if (!qEnvironmentVariableIsSet("TAVRIN_BENCH_FIRST_FRAME") && showing.isEmpty())
        return;
    // Waiting for the item, then armed before the scene is synchronised for a frame that shows it (the UI thread
    // waits meanwhile), then reported once when that frame is presented.
    enum Stage : int { Waiting, Armed, Reported };
    auto stage = std::make_shared<std::atomic_int>(showing.isEmpty() ? Armed : Waiting);
    if (!showing.isEmpty()) {
        QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&window, stage, showing] {
            if (*stage != Waiting)
                return;
            QList<const QQuickItem *> pending{window.contentItem()};
            while (!pending.isEmpty()) {
                const QQuickItem *item = pending.takeLast();
                if (!item->isVisible())
                    continue;
                if (item->objectName() == showing) {
                    *stage = Armed;
                    return;
                }
                for (const QQuickItem *child : item->childItems())
                    pending.append(child);
            }
        });
    }
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [stage] {
            int armed = Armed;
            if (!stage->compare_exchange_strong(armed, Reported))
                return;
            // steady_clock reads CLOCK_MONOTONIC on Linux, the clock the benchmark reads outside; clock_gettime itself
            // does not exist with MSVC.
            const long long at = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
            QMetaObject::invokeMethod(
                qApp,
                [at] {
                    std::printf("first-frame-ns %lld\n", at);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace tavrin
