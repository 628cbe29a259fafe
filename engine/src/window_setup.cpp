#include "tavrin/window_setup.h"

#include "tavrin/memory_release.h"

#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QSurfaceFormat>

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

    // Qt Quick asks for a depth and a stencil buffer and draws opaque items front to back, testing depth, so that a
    // GPU shades what ends up behind them only once. Mesa's llvmpipe, which draws where there is no GPU driver, spends
    // more on keeping those buffers than on the pixels: a still Home at 1500 × 900 took 120 million instructions a
    // frame with them and 107 without, the empty window 44 and 17, and the frames were a third shorter at 2560 × 1440.
    // The stencil buffer serves only to clip to turned or sheared shapes, which nothing here is; a GPU draws these few
    // layers back to front as fast.
    QSurfaceFormat format = window.format();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    window.setFormat(format);
    QQuickGraphicsConfiguration graphics = window.graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    window.setGraphicsConfiguration(graphics);

    return new MemoryRelease(window);
}

} // namespace tavrin
