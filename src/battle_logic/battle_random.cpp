/*
 * Each draw multiplies the state by 67 modulo 65537 and returns the new state as a fraction, so
 * equal seeds and equal calls give equal results. Whole numbers, chances and picks are all scaled
 * from that one step.
 */
#include "battle_logic/battle_random.h"

#include "battle_logic/battle_const.h"

#include <cmath>

namespace moru {
namespace {

constexpr std::int64_t MODULUS = 65537;
constexpr std::int64_t MULTIPLIER = 67;
// Multiplying by this and dividing by the modulus differ in the last bit; the peers multiply.
constexpr double RECIPROCAL = 1.0 / MODULUS;

int scale(double fraction, int lo, int hi)
{
    // The fraction stays below 1, so hi is never passed: lo 3, hi 5 and 0.5 give floor(4.5) = 4.
    return static_cast<int>(std::floor(lo + fraction * (hi - lo + 1)));
}

} // namespace

std::optional<double> BattleRandom::step()
{
    if (!_seed)
        return std::nullopt;
    // Zero times anything stays zero, so a zero state continues from 1.
    std::int64_t state = *_seed == 0 ? 1 : *_seed;
    // Lifts a negative state above zero: -1 becomes 65536.
    if (state < 0 || state >= MODULUS)
        state = state % MODULUS + MODULUS;
    _seed = state * MULTIPLIER % MODULUS;
    return static_cast<double>(*_seed) * RECIPROCAL;
}

int BattleRandom::random(int lo, int hi)
{
    const auto fraction = step();
    return fraction ? scale(*fraction, lo, hi) : lo;
}

int BattleRandom::random(int n)
{
    const auto fraction = step();
    return fraction ? scale(*fraction, 1, n) : n;
}

std::optional<double> BattleRandom::random()
{
    return step();
}

bool BattleRandom::randomInRange(std::optional<double> rate)
{
    return rate && random(static_cast<int>(RATE_VALUE)) <= *rate;
}

std::optional<std::size_t> BattleRandom::pick(std::size_t size)
{
    const int number = random(static_cast<int>(size));
    if (size == 0)
        return std::nullopt;
    return toIndex(number);
}

} // namespace moru
