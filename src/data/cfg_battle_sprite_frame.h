/// The frame-by-frame animations, by name.
#pragma once

#include "tool/cfg_tool.h"

namespace moru {

struct SpriteFrameRow {
    int frameCount = 0;
    /// Milliseconds a frame.
    double interval = 0;
    /// The path of a frame; its mark takes the frame's number, from 1.
    std::string resPath;

    static SpriteFrameRow read(const JsonView& json)
    {
        return {json["frameCount"].asInt(1, 99), json.get<double>("interval"), json.get<std::string>("resPath")};
    }
};

struct cfg_battle_sprite_frame : CfgMap<std::string, SpriteFrameRow> {
    static constexpr std::string_view name = "battle_sprite_frame";
};

} // namespace moru
