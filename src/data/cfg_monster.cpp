#include "data/cfg_monster.h"

#include "tool/language.h"

namespace moru {
namespace {

constexpr int MAX_NUMBER = 1000000;

int readSeconds(const JsonView& row, std::string_view key)
{
    const auto field = row.find(key);
    return field ? field->asInt(1, MAX_NUMBER) : 0;
}

} // namespace

MonsterRow MonsterRow::read(const JsonView& json)
{
    return {
        .name = T(json.get<std::string>("name")),
        .speed = static_cast<double>(json["speed"].asInt(1, MAX_NUMBER)),
        .spValue = json["spValue"].asInt(0, MAX_NUMBER),
        .damage = json["damage"].asInt(0, MAX_NUMBER),
        .defense = static_cast<double>(json["defense"].asInt(1, MAX_NUMBER)),
        .bornInterval = readSeconds(json, "bornInterval"),
        .firstBornTime = readSeconds(json, "firstBornTime"),
    };
}

MonsterHpRow MonsterHpRow::read(const JsonView& json)
{
    return {
        .baseHp = json.get<double>("baseHp"),
        .extraHp = json.get<double>("extraHp"),
        .isSpecial = json.getOr("isSpecial", 0) != 0,
        .bossRate = json.getOptional<double>("bossRate"),
    };
}

BossSkillRow BossSkillRow::read(const JsonView& json)
{
    return {
        .name = T(json.get<std::string>("name")),
        .interval = json["interval"].asInt(1, MAX_NUMBER),
        .selfEffect = json.get<std::vector<std::string>>("selfEffect"),
        .skillEffect = json.getOr<std::vector<std::string>>("skillEffect", {}),
    };
}

} // namespace moru
