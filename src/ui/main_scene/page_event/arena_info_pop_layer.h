/// The rules of the arena.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class ArenaInfoPopLayer final : public BasePopLayer {
public:
    ArenaInfoPopLayer() : BasePopLayer({.csbPath = "csb/view_node/view_arena_info.csb"}) {}

    static void open() { openPopUp<ArenaInfoPopLayer>(); }
};

} // namespace moru
