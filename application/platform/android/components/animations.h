#pragma once

namespace Animations {

/// The direction in which a parent animation runs (or ran last, until it comes to rest).
enum class RunDirection { Forward, Reverse };

/// An easing curve: maps progress 0..1 to a value, 0 at 0 and 1 at 1.
using Curve = double (*)(double);

/// Material's emphasized easing: two cubic Bézier segments joined at (0.166666, 0.4), each read as an easing
/// (the y of the point whose x is t). t is clamped to [0, 1].
[[nodiscard]] double emphasizedEasing(double t);

/// The emphasized curve turned about its centre: 1 − emphasizedEasing(1 − t).
[[nodiscard]] double flippedEmphasized(double t);

/// A parent value seen through [begin, end]: 0 up to begin, 1 from end on, the eased fraction in between.
[[nodiscard]] double intervalCurve(double value, double begin, double end, Curve curve);

/// How much of a navigation element's size shows for a parent value 0..1: forward over 0.2..0.8 (emphasized),
/// reverse over 0.0..0.2 (flipped emphasized), so a leaving element goes quickly and an arriving one late.
[[nodiscard]] double sizeAnimation(double parentValue, RunDirection direction);

/// How far a navigation element has moved into place for a parent value 0..1: forward over 0.4..1.0
/// (emphasized), reverse over 0.0..0.2 (flipped emphasized).
[[nodiscard]] double offsetAnimation(double parentValue, RunDirection direction);

} // namespace Animations
