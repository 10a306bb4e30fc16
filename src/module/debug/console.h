/// What the developer console does with a typed line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace moru::console {

/// The console's own operations that take no argument, by name ("popDown" closes it).
using Operations = std::map<std::string, std::function<void()>, std::less<>>;

/// What the console's pop-up does with its text next.
enum class Outcome { KeepText, ClearText };

/// A line with a "$" is a command for the game server. Otherwise "/name" or "/name argument", the name ending at the
/// first blank, runs the operation of that name: "rpc" and "eval" take the argument, `operations` none. Anything else
/// does nothing.
Outcome run(std::string line, const Operations& operations = {});

/// Runs nothing: the client has no evaluator, and says so in the log.
void eval(std::string_view text);

} // namespace moru::console
