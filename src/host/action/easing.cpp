#include "host/action/easing.h"

#include <cmath>
#include <numbers>

namespace moru::host::ease {
namespace {

using std::numbers::pi;

double reversed(Easing curve, double t)
{
    return 1 - curve(1 - t);
}

double inThenOut(Easing curve, double t)
{
    return t < 0.5 ? curve(2 * t) / 2 : 0.5 + reversed(curve, 2 * t - 1) / 2;
}

} // namespace

// clang-format off
double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double quadOut(double t) { return reversed(quadIn, t); }
double quadInOut(double t) { return inThenOut(quadIn, t); }
double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) { return reversed(cubicIn, t); }
double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
double sineOut(double t) { return reversed(sineIn, t); }
double sineInOut(double t) { return (1 - std::cos(t * pi)) / 2; }
double backOut(double t) { return reversed(backIn, t); }
// clang-format on

double backIn(double t)
{
    constexpr double PULL = 1.7; // Backs off by a tenth of the way.
    return t * t * ((PULL + 1) * t - PULL);
}

double elasticOut(double t)
{
    constexpr double SWINGS = 3.25; // Ends where the cosine is 0.
    return 1 - std::exp(-7 * t) * std::cos(2 * pi * SWINGS * t);
}

double bounceOut(double t)
{
    // A fall of one unit of time, then three hops that each last half as long as the flight before.
    double time = t * 2.75;
    if (time < 1)
        return time * time;
    time -= 1;
    double hop = 1;
    for (; time > hop && hop > 0.25; hop /= 2)
        time -= hop;
    return 1 - time * (hop - time);
}

} // namespace moru::host::ease
