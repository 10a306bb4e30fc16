/*
 * Reads the rows of the progress tables and answers two opposite questions about levels and
 * honour: what total a step needs, and how many steps a total has reached. For the first,
 * threshold looks up a single row; for the second, reached runs a binary search, which needs the
 * rows in ascending order of exp or honor.
 */
#include "data/cfg_progress.h"

#include "tool/language.h"

#include <algorithm>

namespace moru {

LevelExpRow LevelExpRow::read(const JsonView& json)
{
    return {.exp = json.get<int>("exp")};
}

int cfg_level_exp::threshold(int level) const
{
    const LevelExpRow* row = find(level);
    return row ? row->exp : 0;
}

int cfg_level_exp::reached(int exp) const
{
    // Finds the first row that needs more than exp; its distance from the start is the number of
    // rows reached. With rows 0, 100 and 250, an exp of 99 gives 1, 100 gives 2 and 900 gives 3.
    return static_cast<int>(std::ranges::upper_bound(*this, exp, {}, &LevelExpRow::exp) - begin());
}

HonorTokenRow HonorTokenRow::read(const JsonView& json)
{
    return {.honor = json.get<int>("honor"),
            .freeReward = json.get<ItemAmount>("freeReward"),
            .vipReward = json.get<ItemAmount>("vipReward")};
}

int cfg_honor_token::threshold(int id) const
{
    const HonorTokenRow* row = find(id);
    return row ? row->honor : 0;
}

int cfg_honor_token::reached(int honor) const
{
    // A total equal to a milestone's honor counts as reached. Below the first milestone the result
    // is 0, for which threshold gives 0 as well.
    return static_cast<int>(std::ranges::upper_bound(*this, honor, {}, &HonorTokenRow::honor) - begin());
}

MissionRow::ExtraData MissionRow::ExtraData::read(const JsonView& json)
{
    ExtraData data{.type = json.getOptional<int>("type"), .key = json.getOptional<std::string>("key")};
    // The first of these keys that is present sets the target and the others are ignored: {"gold":
    // 500} gives 500. With none of them, amount keeps its default of 1.
    for (const char* field : {"amount", "grade", "gold", "food", "gem"}) {
        if (const auto target = json.getOptional<int>(field)) {
            data.amount = *target;
            break;
        }
    }
    return data;
}

MissionRow MissionRow::read(const JsonView& json)
{
    return {.type = json.get<int>("type"),
            .description = T(json.get<std::string>("description")),
            .extraData = json.getOr("extraData", ExtraData{}),
            .reward = readItems(json["reward"])};
}

ArenaWinRewardRow ArenaWinRewardRow::read(const JsonView& json)
{
    return {.reward = json.get<ItemAmount>("reward")};
}

CooperationMiscRow CooperationMiscRow::read(const JsonView& json)
{
    return {
        .boxNeedNum = json.get<int>("boxNeedNum"), .free = json.get<int>("free"), .vipFree = json.get<int>("vipFree")};
}

} // namespace moru
