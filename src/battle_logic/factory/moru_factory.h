/// Builds a moru of the class that its type number names.
#pragma once

#include "battle_logic/battle_obj/battle_context.h"

namespace moru::moru_factory {

/// Side 0 makes a deck template. A table row without a class of its own gives a plain moru.
MoruPtr createObj(PlayerObj& board, int side, const MoruBuildInfo& info);

} // namespace moru::moru_factory
