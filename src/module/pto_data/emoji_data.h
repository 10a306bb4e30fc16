/// The emoji packs that the player owns, and so which emoji may be sent.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

#include <map>

namespace moru {

class ServerStubs;

/// Every list is empty until the server's first message, the free emoji included.
class EmojiData final : public BasePtoData<pto::rpc_client_emoji_info> {
public:
    EmojiData(pto::HandlerRegistry& handlers, ServerStubs& server);

    const std::vector<int>& emojiTypeList() const { return _ownedTypes; }
    /// The usable ids, ascending.
    const std::vector<int>& getMyEmoji() const { return _usableIds; }
    std::vector<int> getEmojiByType(int type) const;

    void buyEmoji(int type);
    void onCleanUp();

private:
    void rpc_client_emoji_info(const pto::rpc_client_emoji_info& message);

    ServerStubs& _server;
    std::vector<int> _ownedTypes;
    std::vector<int> _usableIds;
    std::map<int, std::vector<int>> _idsByType;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

EmojiData& emoji_data();

} // namespace moru
