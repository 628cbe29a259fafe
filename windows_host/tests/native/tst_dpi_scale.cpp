// ScaleToDpi: the host window's first geometry at a monitor's DPI.

#include "check.h"
#include "dpi_scale.h"

#include <cstdio>
#include <limits>

int main()
{
    using zelvano::host::ScaleToDpi;
    zelvano::testing::Checker check;
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    struct Row {
        std::int32_t logical;
        unsigned dpi;
        std::int32_t expected;
    };
    const Row rows[] = {
        {10, 96, 10},
        {1280, 96, 1280},
        {720, 96, 720}, // 100 %
        {10, 108, 11},
        {1280, 108, 1440},
        {720, 108, 810}, // 112.5 %: 11.25 is cut to 11
        {10, 120, 12},
        {1280, 120, 1600},
        {720, 120, 900}, // 125 %: 12.5 is cut to 12, not rounded
        {10, 144, 15},
        {1280, 144, 1920},
        {720, 144, 1080}, // 150 %
        {1, 144, 1},
        {3, 72, 2},
        {0, 144, 0}, // fractions cut off, below 100 % too
        {-10, 108, -11},
        {-1, 144, -1}, // towards zero, not down
        {largest, 192, largest},
        {smallest, 192, smallest}, // saturated, not wrapped
        {largest, 96, largest},
    };
    for (const Row &row : rows) {
        check.Section(std::to_string(row.logical) + " at " + std::to_string(row.dpi) + " DPI");
        check.Equal(ScaleToDpi(row.logical, row.dpi), row.expected, "scaled value");
    }
    static_assert(ScaleToDpi(1280, 108) == 1440, "usable at compile time");
    std::printf("dpi_scale: %d failed checks\n", check.Failures());
    return check.Failures() ? 1 : 0;
}
