/*
 * Moves one offset through four motions: rest, held by a drag, coasting under friction or a
 * spring, and a timed glide. step() advances the current one by the elapsed seconds. A drag goes
 * through hold(), drag() and release(); the release turns the recent drags into a speed for
 * coast(), which also brings content back from beyond an end.
 */
#include "host/widget/scroller.h"

#include <algorithm>
#include <cmath>

namespace moru::host {

namespace {

constexpr double RESISTANCE = 0.4;   // The share of a drag beyond an end that the content follows.
constexpr double FRICTION = 2.6;     // Per second.
constexpr double SPRING = 14;        // Angular frequency of the critically damped way back from beyond an end.
constexpr double SPEED_WINDOW = 0.1; // Seconds of a drag that decide the speed of the throw.
constexpr double MAX_SPEED = 9000;
constexpr double REST_SPEED = 12;
constexpr double COASTING_SPEED = 200; // Below this the content looks still enough to be tapped.
constexpr double REST_DISTANCE = 0.5;

} // namespace

bool Scroller::isCoasting() const
{
    return _motion == Motion::Coast && std::abs(_velocity) > COASTING_SPEED && _offset == clamped(_offset);
}

double Scroller::destination() const
{
    if (_motion == Motion::Glide)
        return _glideTo;
    // Friction lets a speed v travel v / FRICTION in all: 1300 per second goes 500 further.
    return clamped(_motion == Motion::Coast ? _offset + _velocity / FRICTION : _offset);
}

void Scroller::setRange(double range)
{
    _range = std::max(range, 0.0);
    _glideTo = clamped(_glideTo);
    // Only a resting offset is clamped at once; a held or coasting one may be beyond an end and
    // springs back later.
    if (isAtRest())
        _offset = clamped(_offset);
}

void Scroller::jumpTo(double offset)
{
    _offset = _pulled = clamped(offset);
    if (!isHeld())
        _motion = Motion::Rest;
}

void Scroller::glideTo(double offset, double seconds)
{
    // This also keeps a zero duration out of the division in step().
    if (seconds <= 0) {
        jumpTo(offset);
        return;
    }
    _motion = Motion::Glide;
    _glideFrom = _offset;
    _glideTo = clamped(offset);
    _glideSeconds = seconds;
    _glideElapsed = 0;
}

void Scroller::hold()
{
    _motion = Motion::Held;
    // Undoes the resistance applied in drag(): an offset of -40 becomes a pull of -100, so the
    // next drag goes on from there without a jump.
    _pulled = clamped(_offset) + (_offset - clamped(_offset)) / RESISTANCE;
    _heldFor = 0;
    _recentDrags.clear();
}

void Scroller::drag(double distance)
{
    if (!isHeld())
        hold();
    _recentDrags.push_back({.age = 0, .distance = distance});
    // Without bounce the pull stops at the end, so a finger that turns back moves the content at
    // once.
    _pulled = _bounce ? _pulled + distance : clamped(_pulled + distance);
    _offset = clamped(_pulled) + (_pulled - clamped(_pulled)) * RESISTANCE;
}

void Scroller::release()
{
    if (!isHeld())
        return;
    double distance = 0;
    for (const Sample& sample : _recentDrags)
        distance += sample.distance;
    const bool thrown = _heldFor > 0 && _offset == clamped(_offset);
    // A distance of 60 over the last 0.1 s gives 600 per second. A finger that has kept still for
    // longer than the window has no samples left and throws nothing.
    _velocity = thrown ? std::clamp(distance / std::min(_heldFor, SPEED_WINDOW), -MAX_SPEED, MAX_SPEED) : 0;
    _motion = Motion::Coast;
}

void Scroller::stop()
{
    _velocity = 0;
    _motion = _offset == clamped(_offset) ? Motion::Rest : Motion::Coast;
}

void Scroller::step(double seconds)
{
    switch (_motion) {
    case Motion::Rest:
        break;
    case Motion::Held:
        _heldFor += seconds;
        for (Sample& sample : _recentDrags)
            sample.age += seconds;
        std::erase_if(_recentDrags, [](const Sample& sample) { return sample.age > SPEED_WINDOW; });
        break;
    case Motion::Coast:
        coast(seconds);
        break;
    case Motion::Glide:
        _glideElapsed += seconds;
        const double left = std::max(1 - _glideElapsed / _glideSeconds, 0.0);
        // At half the time `left` is 0.5, and its fifth power about 0.03, so 97% of the way is
        // done.
        _offset = std::lerp(_glideTo, _glideFrom, std::pow(left, 5.0));
        if (left == 0)
            _motion = Motion::Rest;
        break;
    }
}

double Scroller::clamped(double offset) const
{
    return std::clamp(offset, 0.0, _range);
}

// Both laws are solved exactly, so the motion does not depend on the frame rate and a long frame cannot blow it up.
void Scroller::coast(double seconds)
{
    if (_offset == clamped(_offset)) {
        const double decay = std::exp(-FRICTION * seconds);
        const double reached = _offset + _velocity * (1 - decay) / FRICTION;
        if (reached == clamped(reached) || !_bounce) {
            _offset = clamped(reached);
            _velocity = reached == _offset ? _velocity * decay : 0;
            if (std::abs(_velocity) < REST_SPEED)
                _motion = Motion::Rest;
            return;
        }
        // The end is crossed: the spring takes the whole step from there, with the speed
        // undiminished.
        _offset = clamped(reached);
    }

    const double end = clamped(_offset);
    const double beyond = _offset - end;
    const double push = _velocity + SPRING * beyond;
    const double decay = std::exp(-SPRING * seconds);
    // From 40 beyond the end at speed 0, a step of 0.1 s gives (40 + 560 * 0.1) * e^-1.4, about
    // 23.7.
    _offset = end + (beyond + push * seconds) * decay;
    _velocity = (_velocity - SPRING * push * seconds) * decay;
    // Distance alone would stop a bounce that is only just leaving the end.
    if (std::abs(_offset - end) < REST_DISTANCE && std::abs(_velocity) < REST_SPEED)
        jumpTo(end);
}

} // namespace moru::host
