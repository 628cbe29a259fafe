// Scaling of the host window's first geometry from 96-DPI units to a monitor's DPI.
#pragma once

#include <cstdint>
#include <limits>

namespace zelvano::host {

// The DPI that Windows counts as 100 %.
inline constexpr unsigned baseDpi = 96;

// `logical`, a coordinate or length at 96 DPI, at `dpi`: multiplied by dpi / 96 and cut off towards zero
// (108 DPI turns 10 into 11 and 1280 into 1440). Results beyond the 32-bit range stop at its ends.
[[nodiscard]] constexpr std::int32_t ScaleToDpi(std::int32_t logical, unsigned dpi)
{
    const double scale = dpi / static_cast<double>(baseDpi);
    const double scaled = logical * scale;
    if (scaled >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (scaled <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

} // namespace zelvano::host
