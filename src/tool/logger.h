/// The one way of writing diagnostics: five levels, a prefix for each, and the threshold LOG_LEVEL.
#pragma once

#include "tool/language.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace moru::gLogger {

enum Level { DEBUG = 1, INFO, WARN, ERROR, FATAL };

/// Receives each line without its newline. An empty sink stands for standard error.
using Sink = std::function<void(std::string_view line)>;

/// Returns the sink that was in place.
Sink setSink(Sink sink);

bool isEnabled(Level level);

namespace detail {
void writeLine(Level level, fmt::format_args values);
}

/// Writes one line: the level's prefix and the values, separated by tabs, each with its control characters written
/// out as `\n` or `\x1b`.
template <class... Values>
void write(Level level, const Values&... values)
{
    if (isEnabled(level))
        detail::writeLine(level, fmt::make_format_args(values...));
}

// clang-format off
void debug(const auto&... values) { write(DEBUG, values...); }
void info(const auto&... values) { write(INFO, values...); }
void warn(const auto&... values) { write(WARN, values...); }
void error(const auto&... values) { write(ERROR, values...); }
void fatal(const auto&... values) { write(FATAL, values...); }
// clang-format on

/// A printf-style line at DEBUG.
void log(std::string_view format, const auto&... values)
{
    if (isEnabled(DEBUG))
        debug(T(format, values...));
}

// These write at DEBUG, whatever their names say.
void warnning(std::string_view text);
void reswarnning(std::string_view text);
void errorlog(std::string_view text);
void tellmelog(std::string_view text);
/// Reports a battle command that cannot run, given as its fields in text.
void commandwarnning(std::string_view commandFields);

// Channels that are switched off in this build.
void rpclog(const auto&... /*values*/) {}
void testlog(const auto&... /*values*/) {}
void templog(const auto&... /*values*/) {}

/// Appends a dated line for that player to "scripts/client.log" under the folder.
void out(const std::filesystem::path& folder, int uid, std::string_view text);

} // namespace moru::gLogger
