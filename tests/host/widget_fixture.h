/// A running scene on a stepped clock, with a finger.
#pragma once

#include "host/director/director.h"

#include <gmock/gmock.h>

namespace moru::host {

class WidgetFixture : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    WidgetFixture()
    {
        client.replaceScene(scene);
        client.step(0);
    }

    void wait(double seconds)
    {
        for (; seconds > 1e-9; seconds -= FRAME)
            client.step(std::min(seconds, FRAME));
    }

    void tap(Vec2 point)
    {
        client.touches().press(point);
        client.touches().release(point);
    }

    /// Presses and moves over so many frames, leaving the finger down.
    void pull(Vec2 from, Vec2 by, int frames = 10)
    {
        client.touches().press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            client.touches().move(from + by * frame / frames);
            client.step(FRAME);
        }
    }

    void fling(Vec2 from, Vec2 by)
    {
        pull(from, by);
        client.touches().release(from + by);
    }

    /// A drag that rests before it lets go.
    void drag(Vec2 from, Vec2 by)
    {
        pull(from, by);
        wait(0.2);
        client.touches().release(from + by);
        wait(1);
    }

    Director client;
    std::shared_ptr<Scene> scene = make<Scene>();
};

} // namespace moru::host
