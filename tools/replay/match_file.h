/// A whole match as a file: what it starts from, every command, and where to stop.
#pragma once

#include "battle_logic/battle_command.h"
#include "battle_logic/battle_info.h"
#include "tool/json_view.h"

#include <filesystem>
#include <vector>

namespace moru {

struct MatchFile {
    BattleInfo info;
    KeyFrameList keyFrames;
    /// The match stops here if no side has lost before.
    int maxFrames = 0;

    /// Both throw DataError, naming the file and the field, for anything that no match can be played from.
    static MatchFile load(const std::filesystem::path& file);
    static MatchFile read(const JsonView& json);
};

/// The match files of a folder, ordered by name.
std::vector<std::filesystem::path> listMatchFiles(const std::filesystem::path& folder);

} // namespace moru
