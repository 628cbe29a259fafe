// Benchmark hooks: the benchmarks' view of a frame, printed for a program that times it from outside.
#pragma once

class QQuickWindow;

namespace tavrin {

/// Prints "first-frame-ns N" and quits on the frame that TAVRIN_BENCH_FIRST_FRAME or TAVRIN_BENCH_FRAME_SHOWING
/// (the first frame showing the item of that name with its images in the window drawn) ask for, the latter counted
/// from the moment the object TAVRIN_BENCH_SINCE names triggers; or walks TAVRIN_BENCH_REST_MEMORY's items and
/// prints the resident memory at rest. Does nothing when none is set.
void watchFrameForBenchmark(QQuickWindow &window);

} // namespace tavrin
