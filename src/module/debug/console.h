/// What the developer console does with a typed line.
#pragma once

#include <string>
#include <string_view>

namespace moru::console {

/// What the console's pop-up does next.
enum class Outcome { KeepText, ClearText, Close };

/// A line with a "$" is a command for the game server. Otherwise it may be "/rpc name(arguments)", "/eval text" or
/// "/popDown"; anything else does nothing.
Outcome run(std::string line);

/// Runs nothing: the client has no evaluator, and says so in the log.
void eval(std::string_view text);

} // namespace moru::console
