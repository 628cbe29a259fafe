#pragma once

#include "tavrin_engine.h"

class QQuickWindow;

namespace tavrin {

class MemoryRelease;

/// Sets up `window` as the engine sets up its view's window (the benchmarks that stand in for the app do the same).
/// Call it before the window's items are made and before it is first shown:
/// - glyphs are drawn as the desktop's other programs draw them (native text rendering, for every window of the
///   process);
/// - the scene graph's texture atlas is at most 512 × 512 unless the environment names a size (`QSG_ATLAS_WIDTH`,
///   `QSG_ATLAS_HEIGHT`, read by every window made afterwards);
/// - the window has no depth or stencil buffer, and Qt Quick draws its items back to front without one;
/// - the window hands the heap's free memory back once it rests (the returned `MemoryRelease`, its child).
TAVRIN_API MemoryRelease *setUpWindow(QQuickWindow &window);

} // namespace tavrin
