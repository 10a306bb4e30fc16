/// Collects the log lines written while it lives, at every level, in place of the console.
#pragma once

#include "tool/logger.h"
#include "tool/settings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace moru::test {

// The installed sink holds this object's address, so the object can be neither copied nor moved
// while it captures.
class LogCapture {
public:
    LogCapture()
        : _level(std::exchange(settings().LOG_LEVEL, gLogger::DEBUG)),
          _sink(gLogger::setSink([this](std::string_view line) { _lines.emplace_back(line); }))
    {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture()
    {
        // The sink goes back before _lines is destroyed, since a later line would otherwise be
        // appended to a dead vector.
        gLogger::setSink(std::move(_sink));
        settings().LOG_LEVEL = _level;
    }

    const std::vector<std::string>& lines() const { return _lines; }

    bool contains(std::string_view text) const
    {
        return std::ranges::any_of(_lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

private:
    // Declared before _sink, so it exists by the time the new sink can write to it.
    std::vector<std::string> _lines;
    int _level;
    gLogger::Sink _sink;
};

} // namespace moru::test
