#include "tavrin/window_setup.h"

#include "tavrin/memory_release.h"

#include <QQuickWindow>

namespace tavrin {

MemoryRelease *setUpWindow(QQuickWindow &window)
{
    // Glyphs drawn as the desktop's other programs draw them, pixel for pixel. Qt's default distance-field text puts
    // glyphs into a shared atlas in the order texts first ask for them, which follows when fonts and images finish
    // loading; its sampled edges then differ by a few levels from run to run, and captures would not repeat.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    // Qt sizes the atlas for small images from the window: 2048 × 1024 for 1400 × 900, four times that at twice the
    // pixel density, taken whole as soon as the first icon is in it. Icons and the logo fit in 512 × 512; the
    // photographs, which would fill the rest, are as well off in textures of their own, each the size it needs.
    for (const char *side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, "512");
    }

    return new MemoryRelease(window);
}

} // namespace tavrin
