#include "tool/logger.h"

#include "tool/settings.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace moru::gLogger {
namespace {

constexpr std::array<std::string_view, 5> StartInfo = {
    "[VEK_DEBUG]:", "[VEK_INFO]:", "[VEK_WARN]:", "[VEK_ERROR]:", "[VEK_FATAL]:"};

Sink currentSink;

std::string escapeOf(unsigned char control)
{
    switch (control) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return fmt::format("\\x{:02x}", control);
    }
}

/// Appends the value with every control character written out, so that whatever a value holds, the line stays one
/// line and steers no terminal. The tab is written out too: the tabs of a line are the logger's, one between two
/// values. A C1 control is written out as well, since some terminals take it, in UTF-8, as the escape it stands for.
void appendEscaped(std::string& line, std::string_view value)
{
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        const auto next = at + 1 < value.size() ? static_cast<unsigned char>(value[at + 1]) : 0U;
        if (byte < 0x20 || byte == 0x7F) {
            line += escapeOf(byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            line += fmt::format("\\u{:04x}", next);
            ++at;
        } else {
            line += value[at];
        }
    }
}

} // namespace

Sink setSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

bool isEnabled(Level level)
{
    return level >= settings().LOG_LEVEL;
}

void detail::writeLine(Level level, fmt::format_args values)
{
    std::string line(StartInfo.at(level - 1));
    std::string text;
    for (int i = 0; const auto value = values.get(i); ++i) {
        text.clear();
        fmt::vformat_to(std::back_inserter(text), "{}", fmt::format_args(&value, 1));
        line += '\t';
        appendEscaped(line, text);
    }
    if (currentSink) {
        currentSink(line);
        return;
    }
    // One write a line, so that lines from two threads never mix.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void warnning(std::string_view text)
{
    log("warnning! %s", text);
}

void reswarnning(std::string_view text)
{
    warnning(text);
}

void errorlog(std::string_view text)
{
    log("error! %s", text);
}

void tellmelog(std::string_view text)
{
    log("need tell me: %s", text);
}

void commandwarnning(std::string_view commandFields)
{
    debug("warnning! error command try to execute!", commandFields);
}

void out(const std::filesystem::path& folder, int uid, std::string_view text)
{
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    std::error_code ignored;
    std::filesystem::create_directories(folder / "scripts", ignored);
    std::ofstream(folder / "scripts" / "client.log", std::ios::app)
        << T("[%d-%d-%d %d:%d:%d][%d]['%s']\n", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
             date.tm_min, date.tm_sec, uid, text);
}

} // namespace moru::gLogger
