/// How the stores that sell find the channel of the build, which decides the currency, the payment kit and the packs.
#pragma once

#include "data/cfg_channel.h"

#include <functional>

namespace moru {

/// The channel is asked for anew each time, since its table may not be loaded before the hot update.
using ChannelSource = std::function<const ChannelRow&()>;

} // namespace moru
