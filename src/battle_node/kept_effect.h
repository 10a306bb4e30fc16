/// An effect layout that a node keeps and plays again and again.
#pragma once

#include "host/node/node.h"

namespace moru {

/// Hidden unless it is playing.
class KeptEffect {
public:
    KeptEffect(host::Node& parent, std::string_view name, int zOrder);

    /// From the beginning.
    void play();
    void stop();
    bool isPlaying() const { return _node.isVisible(); }

private:
    host::Node& _node;
};

} // namespace moru
