/// A director with an empty scene on a stepped clock.
#pragma once

#include "host/director/director.h"

#include <gmock/gmock.h>

#include <cmath>

namespace moru::test {

class StageFixture : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    StageFixture()
    {
        director.replaceScene(scene);
        director.step(0);
    }

    void run(double seconds)
    {
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
            director.step(FRAME);
    }

    /// What the callbacks of a test noted since the last call.
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }
    auto note(std::string text)
    {
        return [this, text = std::move(text)](auto&&...) { notes.push_back(text); };
    }

    std::vector<std::string> notes;
    host::Director director;
    std::shared_ptr<host::Scene> scene = host::make<host::Scene>();
};

} // namespace moru::test
