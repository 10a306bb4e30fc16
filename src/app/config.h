/// The client's command line, and the size of its screen in design units.
#pragma once

#include "host/render/geometry.h"

#include <filesystem>
#include <optional>

namespace moru::config {

inline constexpr host::Size designResolution{1080, 1920};

/// The design resolution fitted to a frame: by its height, or by its width unless the frame is well wider than high.
host::Size visibleSizeFor(host::Size frame);

struct CommandLine {
    std::filesystem::path dataDir;
    /// Set when the program has nothing left to do: the help was printed, or an error.
    std::optional<int> exitCode;
};

/// Also applies the settings files that it names; a malformed one throws DataError.
CommandLine parseCommandLine(int argc, const char* const* argv);

} // namespace moru::config
