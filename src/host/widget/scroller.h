/// The motion of scrolled content along one axis: dragging, coasting, bouncing and gliding.
#pragma once

#include <deque>

namespace moru::host {

/// The offset runs from 0 (the start of the content is in view) to the range, and beyond both while it bounces.
class Scroller {
public:
    double offset() const { return _offset; }
    double range() const { return _range; }
    bool isHeld() const { return _motion == Motion::Held; }
    bool isAtRest() const { return _motion == Motion::Rest; }
    bool isCoasting() const;
    /// Where the content will come to rest if it is left alone.
    double destination() const;

    void setRange(double range);
    void setBounce(bool bounce) { _bounce = bounce; }

    void jumpTo(double offset);
    void glideTo(double offset, double seconds);

    void hold();
    void drag(double distance);
    /// Lets go at the speed of the last moments of the drag.
    void release();
    /// Ends any motion, except the way back from beyond an end.
    void stop();

    void step(double seconds);

private:
    enum class Motion { Rest, Held, Coast, Glide };

    struct Sample {
        double age = 0;
        double distance = 0;
    };

    double clamped(double offset) const;
    void coast(double seconds);

    Motion _motion = Motion::Rest;
    bool _bounce = true;
    double _offset = 0;
    double _range = 0;
    double _velocity = 0;

    /// Where the content would be if the ends did not resist.
    double _pulled = 0;
    double _heldFor = 0;
    std::deque<Sample> _recentDrags;

    double _glideFrom = 0;
    double _glideTo = 0;
    double _glideSeconds = 0;
    double _glideElapsed = 0;
};

} // namespace moru::host
