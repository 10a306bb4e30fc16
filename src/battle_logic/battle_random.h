/// The only source of chance in a match. Both peers make the same draws in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace moru {

/// Every draw takes exactly one step, whatever its bounds. Unseeded, a draw returns its first argument.
class BattleRandom {
public:
    void setSeed(std::int64_t seed) { _seed = seed; }
    std::optional<std::int64_t> getSeed() const { return _seed; }
    void cleanSeed() { _seed.reset(); }
    bool isInited() const { return _seed.has_value(); }

    /// A whole number from lo to hi, both included.
    int random(int lo, int hi);
    /// A whole number from 1 to n; 1 when n is 0.
    int random(int n);
    /// A real number between 0 and 1.
    std::optional<double> random();

    /// True with a chance of `rate` per mille. A rate of 0 still draws; no rate does not.
    bool randomInRange(std::optional<double> rate);

    /// An index into a list of that size, or nothing for an empty list, which takes its step all the same.
    std::optional<std::size_t> pick(std::size_t size);

private:
    std::optional<double> step();

    std::optional<std::int64_t> _seed;
};

} // namespace moru
