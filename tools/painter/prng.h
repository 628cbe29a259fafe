#pragma once

#include <cstdint>

namespace painter {

/// Small deterministic random source (SplitMix64): the same seed paints the same pixels on every run and machine.
/// Callers draw at most one number per expression, since compilers evaluate function arguments in different orders.
class Prng {
public:
    explicit Prng(std::uint64_t seed)
        : m_state(seed)
    {}

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1), from the top 53 bits.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    bool chance(double probability) { return unit() < probability; }

    template<typename Container> const auto &pick(const Container &items)
    {
        return items[below(static_cast<int>(items.size()))];
    }

    /// An independent generator, so that one part of a picture drawing more numbers does not shift the rest.
    Prng split() { return Prng(next() ^ 0xD1B54A32D192ED03ull); }

private:
    std::uint64_t m_state;
};

} // namespace painter
