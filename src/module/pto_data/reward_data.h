/// Applies what the player receives or pays to the profile and the collection, and has what was received shown.
#pragma once

#include "data/item.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class MoruData;
class Shell;
class User;

class RewardData final : public BasePtoData<> {
public:
    /// The reward list has room for this many cards. Any further ones are applied all the same.
    static constexpr std::size_t MAX_SHOWN_CARDS = 10;

    RewardData(pto::HandlerRegistry& handlers, User& user, MoruData& collection, Shell& shell);

    static bool isMoru(std::string_view key) { return item_key::isMoru(key); }
    static bool isRandomMoru(std::string_view key) { return item_key::isRandomMoru(key); }
    static bool isBoxReward(std::string_view key) { return item_key::isBoxReward(key); }
    /// The type of a moru card. Any other key is logged as an error and gives nothing.
    static std::optional<int> getRewardQXtype(std::string_view key);
    /// 0 for a key that the catalogue lacks.
    static int getQuality(std::string_view key);
    /// Leaves out, with a log line, each entry that names no row of the catalogue or whose amount has no opposite.
    static ItemList normalConvertData(const std::vector<pto::Reward>& list);

private:
    void rpc_client_common_reward(const pto::rpc_client_common_reward& message);
    void rpc_client_common_sub_reward(const pto::rpc_client_common_sub_reward& message);
    void show(const ItemList& items);
    void apply(std::string_view key, int delta);

    User& _user;
    MoruData& _collection;
    Shell& _shell;
};

RewardData& reward_data();

} // namespace moru
