#pragma once

#include <QObject>

/// The window-width classes of the content screens, and every other size threshold of the app in one place.
/// Widths and heights are the view's, in logical pixels.
class ScreenSize : public QObject {
    Q_OBJECT
    Q_PROPERTY(double mediumFrom READ mediumFrom CONSTANT)
    Q_PROPERTY(double largeFrom READ largeFrom CONSTANT)

public:
    using QObject::QObject;

    /// Small is below this width, medium from it.
    static constexpr double mediumWidth = 950;
    /// Large from this width on.
    static constexpr double largeWidth = 1400;
    /// The Material shell shows its rail when the view is wider than this (bar at exactly 950).
    static constexpr double railAboveWidth = 950;
    /// ... and extends the rail when wider than this.
    static constexpr double extendedRailAboveWidth = 1400;
    /// The extended rail's trailing actions stand fixed when the view is taller than this, else they scroll.
    static constexpr double fixedTrailingAboveHeight = 740;

    [[nodiscard]] Q_INVOKABLE static bool isSmall(double viewWidth) { return viewWidth < mediumWidth; }
    [[nodiscard]] Q_INVOKABLE static bool isMedium(double viewWidth)
    {
        return viewWidth >= mediumWidth && viewWidth < largeWidth;
    }
    [[nodiscard]] Q_INVOKABLE static bool isLarge(double viewWidth) { return viewWidth >= largeWidth; }

    [[nodiscard]] static double mediumFrom() { return mediumWidth; }
    [[nodiscard]] static double largeFrom() { return largeWidth; }
};
