/// What a node keeps for each action and listener. They are shared so that one can be removed while it is being called.
#pragma once

#include "host/node/node.h"

namespace moru::host {

struct Node::RunningAction {
    ActionId id{};
    Action action;
    bool started = false;
    bool stopped = false;
};

struct Node::Listener : TouchListener {
    ListenerId id{};
    bool removed = false;
};

} // namespace moru::host
