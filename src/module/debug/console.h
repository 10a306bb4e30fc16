/// What the developer console does with a typed line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace moru::console {

/// What "/name" runs: one that takes no argument, or one that needs the text after the name.
using Operation = std::variant<std::function<void()>, std::function<void(std::string_view)>>;
/// By name ("popDown" closes the console).
using Operations = std::map<std::string, Operation, std::less<>>;

/// What the console's pop-up does with its text next.
enum class Outcome { KeepText, ClearText };

/// A line with a "$" is a command for the game server. Otherwise "/name" or "/name argument", the name ending at the
/// first blank, runs the operation of that name: "rpc" and "eval", which take the argument, or one of `operations`.
/// Anything else does nothing.
Outcome run(std::string line, const Operations& operations = {});

/// Runs nothing: the client has no evaluator, and says so in the log.
void eval(std::string_view text);

} // namespace moru::console
