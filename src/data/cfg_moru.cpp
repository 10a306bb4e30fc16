/*
 * Turns the JSON rows of the two moru tables into typed structs. Each read fills its struct in a
 * single initializer, and columns that a row may lack become empty optionals, empty texts or
 * zeros. Names and descriptions pass through T while they are read, so the structs hold its
 * result. A MoruRow refers to a skill number by SkillColumnId, and MoruSkillRow::column turns that
 * id into the column with the numbers.
 */
#include "data/cfg_moru.h"

#include "tool/language.h"

namespace moru {
namespace {

using Names = std::vector<std::string>;

// Gives nullopt when the row lacks the key. The four strings are the same keys that
// MoruSkillRow::read uses, so a new skill column needs an entry in both places, in the enum and in
// MoruSkillRow::column.
std::optional<SkillColumnId> readColumnId(const JsonView& row, std::string_view key)
{
    const auto field = row.find(key);
    if (!field)
        return std::nullopt;
    return field->asOneOf<SkillColumnId>({{"value", SkillColumnId::Value},
                                          {"rate", SkillColumnId::Rate},
                                          {"duration", SkillColumnId::Duration},
                                          {"interval", SkillColumnId::Interval}});
}

// Joins two JSON keys into one column: for "rate", the level numbers come from "rate" and the step
// per grade from "rateDelta".
std::optional<SkillColumn> readSkillColumn(const JsonView& row, const std::string& key)
{
    const auto byLevel = row.getOptional<LevelColumn>(key);
    if (!byLevel)
        return std::nullopt;
    // The step is read only when the level numbers exist, and without a fallback, since a column
    // is expected to bring its own "Delta" key.
    return SkillColumn{*byLevel, row.get<double>(key + "Delta")};
}

} // namespace

LevelColumn LevelColumn::read(const JsonView& json)
{
    return {json.as<std::array<double, CARD_LEVEL_COUNT>>()};
}

MoruRow MoruRow::read(const JsonView& json)
{
    // Fallback for texts that a row may lack: users of the row test for an empty string, not for
    // an empty optional.
    const auto optionalText = [&](std::string_view key) { return json.getOr<std::string>(key, ""); };
    return {
        .name = T(json.get<std::string>("name")),
        .desc = T(json.get<std::string>("desc")),
        .quality = json["quality"].asInt(1, 4),
        .tag = json.getOptional<int>("tag"),
        .targetType = json["targetType"].asOneOf<TargetType>({{"first", TargetType::First},
                                                              {"random", TargetType::Random},
                                                              {"maxHp", TargetType::MaxHp},
                                                              {"none", TargetType::None}}),
        .attackUp = json.getOptional<double>("attackUp"),
        .attack = json.getOptional<LevelColumn>("attack"),
        .attackSpeed = json.getOptional<LevelColumn>("attackSpeed"),
        .skillDescId = readColumnId(json, "skillDescId"),
        .skillDesc = T(optionalText("skillDesc")),
        .skillIcon = optionalText("skillIcon"),
        .skillOutputDescId = readColumnId(json, "skillOutputDescId"),
        .skillOutputDesc = T(optionalText("skillOutputDesc")),
        .skillOutputIcon = optionalText("skillOutputIcon"),
        .showInfoItem = json.get<Names>("showInfoItem"),
        .csbEffect = json.getOr<Names>("csbEffect", {}),
        .statusEffect = optionalText("statusEffect"),
        .particle = json.getOr<Names>("particle", {}),
        .spriteFrame = json.getOr<Names>("spriteFrame", {}),
    };
}

CfgList<MoruRow> cfg_moru::read(const JsonView& json)
{
    // The qualified name calls the base's reader, which this function hides; a plain read(json)
    // would call itself.
    auto rows = CfgList::read(json);
    // Further rows are accepted, fewer are not: item_key::moruType accepts each number from 1 to
    // MORU_TYPE_COUNT, so each of them needs its row here.
    if (rows.size() < MORU_TYPE_COUNT)
        json.fail(T("expected %d rows", MORU_TYPE_COUNT));
    return rows;
}

SkillExtraInfo SkillExtraInfo::read(const JsonView& json)
{
    // An absent constant and one given as 0 look the same afterwards.
    return {
        .radius = json.getOr("radius", 0.0),
        .damageRadius = json.getOr("damageRadius", 0.0),
        .minRate = json.getOr("minRate", 0.0),
        .maxRate = json.getOr("maxRate", 0.0),
        .rate = json.getOr("rate", 0.0),
        .speedUpRate = json.getOr("speedUpRate", 0.0),
        .interval = json.getOr("interval", 0.0),
        .duration = json.getOr("duration", 0.0),
    };
}

// The reference points into this row and must not outlive it. The optional is empty when the type
// lacks that column.
const std::optional<SkillColumn>& MoruSkillRow::column(SkillColumnId id) const
{
    switch (id) {
    case SkillColumnId::Value:
        return value;
    case SkillColumnId::Rate:
        return rate;
    case SkillColumnId::Duration:
        return duration;
    // Leaves the switch for the return below, so that the function ends in a return on every path.
    // An enumerator added without its own case would also end there and yield the interval.
    case SkillColumnId::Interval:
        break;
    }
    return interval;
}

MoruSkillRow MoruSkillRow::read(const JsonView& json)
{
    return {
        .value = readSkillColumn(json, "value"),
        .rate = readSkillColumn(json, "rate"),
        .duration = readSkillColumn(json, "duration"),
        .interval = readSkillColumn(json, "interval"),
        .extraInfo = json.getOr("extraInfo", SkillExtraInfo{}),
    };
}

} // namespace moru
