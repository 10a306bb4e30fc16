/// What every piece of the server may consult: the options, the time and the dice.
#pragma once

#include "devserver/base/dice.h"
#include "devserver/base/options.h"

#include <chrono>

namespace moru::devserver {

/// Time since the server started. It comes from outside, so that a test need not wait for it.
using Time = std::chrono::microseconds;

struct Environment {
    Options options;
    Dice dice;
    Time now{};
};

} // namespace moru::devserver
