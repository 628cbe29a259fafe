#include "platform/android/components/animations.h"

#include <algorithm>
#include <cmath>

namespace Animations {

namespace {

// One cubic Bézier segment, control points given as x and y coordinates.
struct CubicSegment {
    double x0, x1, x2, x3;
    double y0, y1, y2, y3;
};

constexpr double jointX = 0.166666;
constexpr double jointY = 0.4;

constexpr CubicSegment firstSegment{0.0, 0.05, 0.133333, jointX, 0.0, 0.0, 0.06, jointY};
constexpr CubicSegment secondSegment{jointX, 0.208333, 0.25, 1.0, jointY, 0.82, 1.0, 1.0};

double bernstein(double p0, double p1, double p2, double p3, double s)
{
    const double u = 1.0 - s;
    return u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
}

double bernsteinDerivative(double p0, double p1, double p2, double p3, double s)
{
    const double u = 1.0 - s;
    return 3.0 * u * u * (p1 - p0) + 6.0 * u * s * (p2 - p1) + 3.0 * s * s * (p3 - p2);
}

// The segment parameter whose x is `x` (x within the segment's x range, where x rises with the parameter).
// Newton's method, falling back to bisection whenever a step would leave the bracket that holds the root.
double parameterForX(const CubicSegment &segment, double x)
{
    constexpr double tolerance = 1e-12;
    double low = 0.0;
    double high = 1.0;
    double s = (x - segment.x0) / (segment.x3 - segment.x0);
    for (int i = 0; i < 200; ++i) {
        const double error = bernstein(segment.x0, segment.x1, segment.x2, segment.x3, s) - x;
        if (std::abs(error) <= tolerance) {
            return s;
        }
        if (error < 0.0) {
            low = s;
        } else {
            high = s;
        }
        if (high - low <= tolerance) {
            break;
        }
        const double slope = bernsteinDerivative(segment.x0, segment.x1, segment.x2, segment.x3, s);
        const double next = slope > 0.0 ? s - error / slope : low - 1.0;
        s = (next > low && next < high) ? next : 0.5 * (low + high);
    }
    return s;
}

double yForX(const CubicSegment &segment, double x)
{
    const double s = parameterForX(segment, x);
    return bernstein(segment.y0, segment.y1, segment.y2, segment.y3, s);
}

} // namespace

double emphasizedEasing(double t)
{
    if (!(t > 0.0)) { // also NaN
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    return yForX(t <= jointX ? firstSegment : secondSegment, t);
}

double flippedEmphasized(double t)
{
    return 1.0 - emphasizedEasing(1.0 - t);
}

double intervalCurve(double value, double begin, double end, Curve curve)
{
    if (!(end > begin)) {
        return value < begin ? 0.0 : 1.0;
    }
    const double t = std::clamp((value - begin) / (end - begin), 0.0, 1.0);
    // The ends are exact whatever the curve, so an element is fully out or in.
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    return curve(t);
}

double sizeAnimation(double parentValue, RunDirection direction)
{
    return direction == RunDirection::Forward ? intervalCurve(parentValue, 0.2, 0.8, emphasizedEasing)
                                              : intervalCurve(parentValue, 0.0, 0.2, flippedEmphasized);
}

double offsetAnimation(double parentValue, RunDirection direction)
{
    return direction == RunDirection::Forward ? intervalCurve(parentValue, 0.4, 1.0, emphasizedEasing)
                                              : intervalCurve(parentValue, 0.0, 0.2, flippedEmphasized);
}

} // namespace Animations
