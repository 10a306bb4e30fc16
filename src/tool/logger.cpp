#include "tool/logger.h"

#include "tool/settings.h"

#include <fmt/format.h>

#include <algorithm>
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

/// A control character, or the first byte of a C1 control as UTF-8 writes it.
constexpr bool mayStartControl(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F || code == 0xC2;
}

/// Where the first control character of the text may start, or its size.
std::size_t firstControl(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::find_if(text, mayStartControl) - text.begin());
}

/// Appends the text with its control characters written out.
void appendEscaped(std::string& line, std::string_view value)
{
    while (true) {
        const std::size_t plain = firstControl(value);
        line.append(value.substr(0, plain));
        value.remove_prefix(plain);
        if (value.empty())
            return;
        const auto byte = static_cast<unsigned char>(value[0]);
        const auto next = value.size() > 1 ? static_cast<unsigned char>(value[1]) : 0U;
        if (byte != 0xC2) {
            line += escapeOf(byte);
        } else if (next >= 0x80 && next <= 0x9F) {
            line += fmt::format("\\u{:04x}", next);
            value.remove_prefix(1);
        } else {
            line += value[0];
        }
        value.remove_prefix(1);
    }
}

/// Writes out every control character of the line from `start` on, so that whatever a value holds, the line stays one
/// line and steers no terminal. The tab is written out too: the tabs of a line are the logger's, one between two
/// values. A C1 control is written out as well, since some terminals take it, in UTF-8, as the escape it stands for.
void escapeFrom(std::string& line, std::size_t start)
{
    // Most values hold no control character, and are looked through once.
    const std::size_t first = start + firstControl(std::string_view(line).substr(start));
    if (first == line.size())
        return;
    const std::string rest = line.substr(first);
    line.resize(first);
    appendEscaped(line, rest);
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
    for (int i = 0; const auto value = values.get(i); ++i) {
        line += '\t';
        const std::size_t start = line.size();
        fmt::vformat_to(std::back_inserter(line), "{}", fmt::format_args(&value, 1));
        escapeFrom(line, start);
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
