/// The way through the pop-ups that a reward opens.
#pragma once

#include "support/client/client.h"
#include "ui/base/base_pop_layer.h"

#include <stdexcept>

namespace moru::test {

/// Waits for the pop-ups of a reward and taps through them until none is left.
inline void closeRewards(Client& client)
{
    if (!client.waitUntil([] { return BasePopLayer::getCurPopLayerNum() > 0; }))
        throw std::runtime_error("no reward came");
    const auto button = [&] {
        for (const char* path : {"view_reward_show/imgbtnOpen", "view_reward_show1/imgbtnOpen"})
            if (client.has(path))
                return std::string(path);
        return std::string();
    };
    while (BasePopLayer::getCurPopLayerNum() > 0) {
        if (!client.waitUntil([&] { return !button().empty() || BasePopLayer::getCurPopLayerNum() == 0; }, 30))
            throw std::runtime_error("a reward pop-up has no way out");
        if (BasePopLayer::getCurPopLayerNum() == 0)
            break;
        const std::string path = button();
        client.waitFor(path);
        client.tap(path);
    }
}

/// After a tap on a good that may be a box: a box shows its contents first, and its button buys it.
inline void confirmIfBox(Client& client)
{
    if (client.has("view_reward_box_detail"))
        client.tap("view_reward_box_detail/imgbtnOpen");
}

} // namespace moru::test
