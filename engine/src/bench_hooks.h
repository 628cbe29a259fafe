// Benchmark hooks: the benchmarks' view of a frame, printed for a program that times it from outside.
#pragma once

class QQuickWindow;

namespace tavrin {

/// Prints "first-frame-ns N" and quits on the frame that TAVRIN_BENCH_FIRST_FRAME or TAVRIN_BENCH_FRAME_SHOWING ask
/// for; does nothing when neither is set.
void watchFrameForBenchmark(QQuickWindow &window);

} // namespace tavrin
