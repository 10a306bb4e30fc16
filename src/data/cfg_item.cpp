#include "data/cfg_item.h"

#include "tool/language.h"

#include <algorithm>

namespace moru {
namespace {

BoxSection readSection(const JsonMember& member)
{
    const auto triples = member.value.as<std::vector<std::array<int, 3>>>();
    if (triples.empty())
        member.value.fail("expected a chance, a minimum and a maximum");
    const auto [chance, minNum, maxNum] = triples.front();
    return {std::string(member.key), chance, minNum, maxNum};
}

} // namespace

ItemRow ItemRow::read(const JsonView& json)
{
    return {.key = json.get<std::string>("key"),
            .icon = json.getOr<std::string>("icon", {}),
            .quality = json["quality"].asInt(1, 4),
            .name = T(json.get<std::string>("name")),
            .bg = json.getOr<std::string>("bg", {}),
            .iconFrame = json.getOr<std::string>("iconFrame", {})};
}

const ItemRow* cfg_reward_id_key::findKey(std::string_view key) const
{
    return find(indexOf(key).value_or(0));
}

std::optional<int> cfg_reward_id_key::indexOf(std::string_view key) const
{
    const auto row = std::ranges::find(*this, key, &ItemRow::key);
    return row == end() ? std::nullopt : std::optional(static_cast<int>(row - begin()) + 1);
}

bool cfg_reward_id_key::canShow(std::string_view key) const
{
    return key == item_key::HONOR || findKey(key) != nullptr;
}

BoxRate BoxRate::read(const JsonView& json)
{
    const auto pair = json.elements();
    if (pair.size() != 2)
        json.fail("expected a weight and an item");
    return {pair[0].asInt(0, BOX_CHANCE_SCALE), pair[1].as<ItemAmount>()};
}

BoxRow BoxRow::read(const JsonView& json)
{
    BoxRow box{.normal = readItems(json.find("normal")),
               .randomOne = readItems(json.find("randomOne")),
               .rate = json.getOr<std::vector<BoxRate>>("rate", {})};
    if (const auto sections = json.find("section"))
        for (const JsonMember& member : sections->members())
            box.section.push_back(readSection(member));
    return box;
}

} // namespace moru
