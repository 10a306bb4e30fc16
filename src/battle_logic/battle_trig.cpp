#include "battle_logic/battle_trig.h"

#include "tool/math_tool.h"

#include <array>
#include <cmath>
#include <numbers>

namespace moru {
namespace {

// A quarter turn in three pieces. The first two have 30 significant bits, so their multiples are exact and a large
// angle loses nothing when whole quarter turns are taken off.
constexpr double QUARTER_HIGH = 0x1.921fb54000000p+0;
constexpr double QUARTER_MIDDLE = 0x1.10b4611800000p-30;
constexpr double QUARTER_LOW = 0x1.313198a2e0370p-61;

/// Taylor coefficients after the leading term, highest power first: -1/3!, 1/5!, ... from 1 and -1/2!, 1/4!, ... from
/// 0. Eight of them are exact to a double within an eighth of a turn.
constexpr auto taylorTerms(int leadingPower)
{
    std::array<double, 8> terms{};
    double factorial = 1;
    int power = leadingPower;
    for (auto term = terms.rbegin(); term != terms.rend(); ++term) {
        power += 2;
        factorial *= -power * (power - 1);
        *term = 1 / factorial;
    }
    return terms;
}

constexpr auto SINE_TERMS = taylorTerms(1);
constexpr auto COSINE_TERMS = taylorTerms(0);

double sumTerms(const std::array<double, 8>& terms, double square)
{
    double sum = 0;
    for (const double term : terms)
        sum = (sum + term) * square;
    return sum;
}

} // namespace

SinCos sinCos(double radians)
{
    const double quarters = std::floor(radians * (2 / std::numbers::pi) + 0.5);
    const double rest = radians - quarters * QUARTER_HIGH - quarters * QUARTER_MIDDLE - quarters * QUARTER_LOW;
    const double square = rest * rest;
    const double sin = rest + rest * sumTerms(SINE_TERMS, square);
    const double cos = 1 + sumTerms(COSINE_TERMS, square);

    // Kept as a double: converting an angle that is not finite to an integer would be undefined.
    const double quadrant = gMT::mod(quarters, 4);
    if (quadrant == 0)
        return {sin, cos};
    if (quadrant == 1)
        return {cos, -sin};
    if (quadrant == 2)
        return {-sin, -cos};
    return {-cos, sin};
}

} // namespace moru
