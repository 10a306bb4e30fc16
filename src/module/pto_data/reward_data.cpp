/*
 * Turns the server's reward and cost messages into changes of the user's properties and the moru
 * collection. Both go through normalConvertData, which swaps catalogue rows for keys and drops
 * unusable entries, and then through apply, which picks the target by key and passes on a signed
 * amount. Rewards are also shown, and the collection is announced after them if they held a moru.
 */
#include "module/pto_data/reward_data.h"

#include "data/cfg_item.h"
#include "module/network/handler_registry.h"
#include "module/pto_data/moru_data.h"
#include "module/shell/shell.h"
#include "module/user/user.h"
#include "tool/logger.h"

#include <algorithm>
#include <limits>

namespace moru {

RewardData::RewardData(pto::HandlerRegistry& handlers, User& user, MoruData& collection, Shell& shell)
    : _user(user), _collection(collection), _shell(shell)
{
    handlers.add(*this, &RewardData::rpc_client_common_reward);
    handlers.add(*this, &RewardData::rpc_client_common_sub_reward);
}

std::optional<int> RewardData::getRewardQXtype(std::string_view key)
{
    const auto qxType = item_key::moruType(key);
    if (!qxType)
        gLogger::error("RewardData.getRewardQXtype, no a qx reward key");
    return qxType;
}

int RewardData::getQuality(std::string_view key)
{
    if (const auto qxType = item_key::moruType(key)) {
        // A moru's quality comes from its own table, not the item catalogue; a type without a row
        // counts as 0.
        const MoruRow* moru = loadCfg<cfg_moru>().find(*qxType);
        return moru ? moru->quality : 0;
    }
    const ItemRow* item = loadCfg<cfg_reward_id_key>().findKey(key);
    return item ? item->quality : 0;
}

ItemList RewardData::normalConvertData(const std::vector<pto::Reward>& list)
{
    const auto& catalogue = loadCfg<cfg_reward_id_key>();
    ItemList items;
    for (const pto::Reward& entry : list) {
        // One entry that this client cannot use must not cost the player the rest of the message: the server has
        // applied all of it, and the top bar would disagree with it until the next profile.
        const ItemRow* row = catalogue.find(entry.k);
        if (!row)
            gLogger::warn(T("reward entry skipped: row %d is not in the item catalogue", entry.k));
        // A cost is negated, and the lowest int has no opposite.
        else if (entry.v == std::numeric_limits<int>::min())
            gLogger::warn(T("reward entry skipped: the amount %d of %s is out of range", entry.v, row->key));
        else
            items.push_back({row->key, entry.v});
    }
    return items;
}

void RewardData::rpc_client_common_reward(const pto::rpc_client_common_reward& message)
{
    const ItemList items = normalConvertData(message.rewards);
    show(items);
    for (const ItemAmount& item : items)
        apply(item.key, item.num);
    // Comes after the loop, so ten cards cause one announcement, made when all of them have been
    // applied.
    if (std::ranges::any_of(items, isMoru, &ItemAmount::key))
        _collection.announce();
}

void RewardData::rpc_client_common_sub_reward(const pto::rpc_client_common_sub_reward& message)
{
    // A cost of 50 is applied as -50. Random moru keys are passed over.
    for (const ItemAmount& item : normalConvertData(message.costs))
        if (!isRandomMoru(item.key))
            apply(item.key, -item.num);
}

void RewardData::show(const ItemList& items)
{
    RewardShow reward;
    // There is one slot for things other than cards, so of several the last in the list is shown,
    // though each is applied.
    for (const ItemAmount& item : items) {
        if (!isMoru(item.key))
            reward.other = item;
        else if (reward.cards.size() < MAX_SHOWN_CARDS)
            reward.cards.push_back(item);
    }
    // Nothing is shown when every entry was skipped.
    if (!items.empty())
        _shell.showReward(reward);
}

void RewardData::apply(std::string_view key, int delta)
{
    // Profile properties are tried first; a moru key counts only when hasProp denies it, and a key
    // that fits neither is just logged, changing nothing.
    if (User::hasProp(key))
        _user.subProp(key, delta);
    else if (const auto qxType = item_key::moruType(key))
        _collection.subMoru(*qxType, delta);
    else
        gLogger::info("你暂时还没有该物品属性接口!");
}

} // namespace moru
