#include "module/pto_data/emoji_data.h"

#include "data/cfg_screen.h"
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"

#include <algorithm>

namespace moru {
namespace {

constexpr int FREE_PACK = 0;

} // namespace

EmojiData::EmojiData(pto::HandlerRegistry& handlers, ServerStubs& server) : _server(server)
{
    handlers.add(*this, &EmojiData::rpc_client_emoji_info);
}

std::vector<int> EmojiData::getEmojiByType(int type) const
{
    const auto ids = _idsByType.find(type);
    return ids == _idsByType.end() ? std::vector<int>() : ids->second;
}

void EmojiData::buyEmoji(int type)
{
    _server.send(pto::rpc_server_emoji_buy{type});
}

void EmojiData::onCleanUp()
{
    _ownedTypes.clear();
    _usableIds.clear();
    _idsByType.clear();
}

void EmojiData::rpc_client_emoji_info(const pto::rpc_client_emoji_info& message)
{
    onCleanUp();
    _ownedTypes = message.types;
    const auto& table = loadCfg<cfg_emoji>();
    // A pack holds one emoji at least.
    keepAtMost(_ownedTypes, table.size(), "emoji packs owned");
    for (int id = 1; id <= table.size(); ++id) {
        const int type = table.at(id).emojiType;
        _idsByType[type].push_back(id);
        if (type == FREE_PACK || std::ranges::count(_ownedTypes, type) > 0)
            _usableIds.push_back(id);
    }
    doPtoCallBack(message);
}

} // namespace moru
