/*
 * Moves items into and out of a player's state and tells the client about it. Paying checks the
 * whole price before it takes anything. Giving first unpacks boxes and random cards into a merged
 * list, then sends that list as one message, and only then books it entry by entry. Both
 * directions find currencies and spare cards through the same lookup, whose null result means that
 * there is no counter yet.
 */
#include "devserver/game/inventory.h"

#include "data/cfg_collection.h"
#include "data/cfg_item.h"
#include "data/cfg_moru.h"
#include "devserver/game/missions.h"
#include "tool/language.h"

namespace moru::devserver {
namespace {

/// Where a currency or a type's spare cards are counted; null for anything else.
int* balanceOf(Player& player, std::string_view key)
{
    // The pointer leads into the player itself, so callers change the balance through it. It is
    // null for a card type that the player does not own, which is how a new card is recognised
    // when it is received.
    if (key == item_key::GOLD)
        return &player.profile.gold;
    if (key == item_key::DIAMOND)
        return &player.profile.diamond;
    // A key that names no card becomes type 0, which no card has because types count from 1, so
    // the search fails as intended.
    const auto card = player.cards.find(item_key::moruType(key).value_or(0));
    return card == player.cards.end() ? nullptr : &card->second.num;
}

std::vector<pto::Reward> toRewards(const ItemList& items)
{
    // The messages name an item by its index in the reward table, not by its key, so every key
    // that is paid or given needs a row there.
    std::vector<pto::Reward> rewards;
    for (const ItemAmount& item : items)
        rewards.push_back({loadCfg<cfg_reward_id_key>().indexOf(item.key).value(), item.num});
    return rewards;
}

/// Turns boxes and random cards into what they hold, with one entry for each key.
class Unpacker {
public:
    explicit Unpacker(Dice& dice) : _dice(dice) {}

    void add(const ItemAmount& item)
    {
        // Dropping empty amounts here lets callers pass a computed 0, as the split of a single
        // random card does.
        if (item.num <= 0)
            return;
        // What a box holds comes back through this method, so boxes within boxes and random cards
        // within boxes are resolved too. Each box of a stack is opened with its own rolls.
        if (const BoxRow* box = loadCfg<cfg_reward_key_content>().find(item.key)) {
            for (int i = 0; i < item.num; ++i)
                open(*box);
        } else if (item_key::isRandomMoru(item.key)) {
            drawCards(loadCfg<cfg_reward_id_key>().findKey(item.key)->quality, item.num);
        } else if (const auto same = std::ranges::find(_items, item.key, &ItemAmount::key); same != _items.end()) {
            same->num += item.num;
        } else {
            _items.push_back(item);
        }
    }

    ItemList take() { return std::move(_items); }

private:
    int rollChance() { return _dice.roll(1, BOX_CHANCE_SCALE); }

    void open(const BoxRow& box)
    {
        for (const ItemAmount& item : box.normal)
            add(item);
        if (!box.randomOne.empty())
            add(_dice.pick(box.randomOne));
        // One weighted draw for at most one item. With weights 30 and 50, a ticket of 45 falls to
        // 15 and then to -35, which gives the second item. If the weights add up to less than the
        // scale, a high ticket gives nothing.
        int ticket = rollChance();
        for (const BoxRate& rate : box.rate) {
            ticket -= rate.weight;
            if (ticket <= 0) {
                add(rate.item);
                break;
            }
        }
        // Each section has its own roll, so one box can give several of them or none.
        for (const BoxSection& section : box.section)
            if (rollChance() <= section.chance)
                add({section.key, _dice.roll(section.minNum, section.maxNum)});
    }

    /// Two types for each quality keep a box within the ten cards that the reward list shows.
    void drawCards(int quality, int count)
    {
        const std::vector<int> types = _dice.pickSome(typesOfQuality(quality), 2);
        // The smaller share is rolled between a quarter and half of the count. For 10 cards the
        // bounds are 2 and 5, which leaves 8 to 5 for the other type; for 1 card both are 0 and
        // the second type drops out.
        const int lesser = _dice.roll(count / 4, count / 2);
        add({item_key::ofMoru(types.front()), count - lesser});
        add({item_key::ofMoru(types.back()), lesser});
    }

    Dice& _dice;
    ItemList _items;
};

/// Books an item that the reward message has announced, and pushes what the client cannot book by itself.
void receive(Player& player, const ItemAmount& item)
{
    // The sum is formed before it is capped: two amounts at the cap make 1,999,999,998, which
    // still fits in an int.
    if (int* balance = balanceOf(player, item.key)) {
        *balance = std::min(*balance + item.num, MAX_AMOUNT);
    } else if (const auto qxType = item_key::moruType(item.key)) {
        // The player does not own this type yet. One copy becomes the card itself and the rest are
        // spares, so 5 copies give a card with 4 spares.
        player.cards[*qxType] = {*qxType, firstLevel(*qxType), item.num - 1};
    } else if (item.key == item_key::ROYAL_TOKEN) {
        player.honorTrack.hasPass = true;
        player.pushHonorTrack();
    } else if (item.key == item_key::TEAM_TOKEN) {
        player.cooperation.hasPass = true;
        player.pushCooperation();
    }
}

} // namespace

void pay(Player& player, const ItemList& price)
{
    ItemList due = price;
    // Zero entries go first, so that a free item is neither looked up nor listed among the costs.
    std::erase_if(due, [](const ItemAmount& item) { return item.num == 0; });
    for (const ItemAmount& item : due) {
        const int* balance = balanceOf(player, item.key);
        if (!balance || *balance < item.num) {
            const ItemRow* row = loadCfg<cfg_reward_id_key>().findKey(item.key);
            throw Refusal(T("您的%s不足!", row ? row->name : item.key));
        }
    }
    // Deducting waits for a second pass because a later entry may still be refused. After the
    // first pass no lookup can return null.
    for (const ItemAmount& item : due)
        *balanceOf(player, item.key) -= item.num;
    if (!due.empty())
        player.send(pto::rpc_client_common_sub_reward{.costs = toRewards(due)});
}

void grant(Player& player, const ItemList& items)
{
    Unpacker unpacker(player.environment.dice);
    for (const ItemAmount& item : items)
        unpacker.add(item);
    // The message and the booking use the same unpacked list, so the client is shown exactly what
    // was rolled. Unpacking twice would roll different contents.
    const ItemList unpacked = unpacker.take();
    player.send(pto::rpc_client_common_reward{.rewards = toRewards(unpacked)});

    const std::size_t typesBefore = player.cards.size();
    for (const ItemAmount& item : unpacked)
        receive(player, item);
    // A client starts every new card at level 1, whatever its quality.
    if (player.cards.size() != typesBefore)
        player.pushCards();

    // Opened boxes are counted from the original list, since the unpacked one no longer has them.
    // Boxes that came out of other boxes therefore do not count.
    for (const ItemAmount& item : items)
        if (item_key::isBoxReward(item.key))
            countOpenedBoxes(player, item);
}

std::vector<int> typesOfQuality(int quality)
{
    // The types come in ascending order. Every number from 1 to the count needs a row in the
    // table.
    std::vector<int> types;
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType)
        if (loadCfg<cfg_moru>().at(qxType).quality == quality)
            types.push_back(qxType);
    return types;
}

int firstLevel(int qxType)
{
    return loadCfg<cfg_moru_quality>().at(loadCfg<cfg_moru>().at(qxType).quality).initLv();
}

} // namespace moru::devserver
