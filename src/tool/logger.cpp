#include "tool/logger.h"

#include "tool/settings.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

namespace moru::gLogger {
namespace {

constexpr std::array<std::string_view, 5> StartInfo = {
    "[VEK_DEBUG]:", "[VEK_INFO]:", "[VEK_WARN]:", "[VEK_ERROR]:", "[VEK_FATAL]:"};

Sink currentSink;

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
    std::string format(StartInfo.at(level - 1));
    for (int i = 0; values.get(i); ++i)
        format += "\t{}";
    std::string line = fmt::vformat(format, values);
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
