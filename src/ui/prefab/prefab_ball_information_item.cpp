/*
 * Turns a stat id, a moru type and a level into text and number, and shows them as one row. The
 * free functions look the raw number up in the tables, choose its kind and format it, with "-" for
 * whatever has no value. The row keeps the record, the stat id and the current value from setData,
 * and the two methods for the added amount compare or look up against these. Two backgrounds tell
 * the kinds of addition apart: _imgInnerBg for the next card level, _imgInnerBg1 for a grade in a
 * match.
 */
#include "ui/prefab/prefab_ball_information_item.h"

#include "data/cfg_collection.h"
#include "tool/language.h"
#include "ui/tool/res_bg_tool.h"

#include <cmath>

namespace moru {
namespace ball_information {
namespace {

constexpr double rowTitleWidth = 250;
constexpr double rowTitleHeight = 100;

bool isSkillStat(std::string_view statId)
{
    return statId == "skill" || statId == "skillOutput" || statId == "skillUp" || statId == "skillOutputUp";
}

std::optional<ValueKind> kindOfColumn(SkillColumnId id)
{
    switch (id) {
    case SkillColumnId::Rate:
        return ValueKind::RATE;
    case SkillColumnId::Duration:
    case SkillColumnId::Interval:
        return ValueKind::TIME;
    // A skill's plain amount has no unit to show it in, so its row shows "-"; the description's skill line is the
    // skill's own text, which shows no number either.
    case SkillColumnId::Value:
        break;
    }
    return {};
}

// The longer prefix is the one tested: "skillOutputUp" takes the output column, while "skill" and
// "skillUp" take the other.
std::optional<SkillColumnId> skillColumnOf(std::string_view statId, const MoruRow& row)
{
    return statId.starts_with("skillOutput") ? row.skillOutputDescId : row.skillDescId;
}

// Levels count from 1. One outside the range gives 0, which formShowText turns into "-", so asking
// for the level after the last is allowed.
double atLevel(const std::optional<LevelColumn>& column, int level)
{
    return column && level >= 1 && level <= CARD_LEVEL_COUNT ? column->at(level) : 0;
}

// An id ending in "Up" reads the column's delta, which is the same at any level; the others read
// the value for the level.
StatValue skillValue(int qxType, std::string_view statId, int level, const MoruRow& row)
{
    const std::optional<SkillColumnId> id = skillColumnOf(statId, row);
    const MoruSkillRow* skills = loadCfg<cfg_moru_skill>().find(qxType);
    // The column id, the type's row and the column itself may each be absent, and must be checked
    // before the dereference below.
    if (!id || !skills || !skills->column(*id))
        return {"-", 0};
    const SkillColumn& column = *skills->column(*id);
    const double number = statId.ends_with("Up")                    ? column.delta
                          : level >= 1 && level <= CARD_LEVEL_COUNT ? column.byLevel.at(level)
                                                                    : 0;
    return formShowText(kindOfColumn(*id), number);
}

} // namespace

std::optional<ValueKind> getShowTypeById(std::string_view statId, const MoruRow& row)
{
    if (isSkillStat(statId)) {
        const auto id = skillColumnOf(statId, row);
        return id ? kindOfColumn(*id) : std::nullopt;
    }
    static const std::map<std::string_view, ValueKind, std::less<>> kinds{
        {"attack", ValueKind::VALUE},          {"attackSpeed", ValueKind::TIME},
        {"cirtChanceRate", ValueKind::RATE},   {"cirtDamageRate", ValueKind::RATE},
        {"attackUp", ValueKind::VALUE},        {"attackSpeedUp", ValueKind::TIME},
        {"cirtChanceRateUp", ValueKind::RATE}, {"cirtDamageRateUp", ValueKind::RATE}};
    const auto kind = kinds.find(statId);
    return kind == kinds.end() ? std::nullopt : std::optional(kind->second);
}

// The number is returned unchanged beside the text, so callers can subtract raw values instead of
// parsing what is shown.
StatValue formShowText(std::optional<ValueKind> kind, double number)
{
    if (number == 0 || !std::isfinite(number) || !kind)
        return {"-", number};
    switch (*kind) {
    case ValueKind::VALUE:
        return {T("%s", number), number};
    case ValueKind::TIME:
        // Times are stored in thousandths: 1500 is shown as 1.5 with an S.
        return {T("%sS", number / 1000), number};
    case ValueKind::RATE:
        // Rates are stored in tenths of a percent: 250 is shown as 25 with a percent sign.
        return {T("%s%%", number / 10), number};
    }
    return {"-", number};
}

StatValue getStrIdValue(int qxType, std::string_view statId, int level)
{
    const MoruRow* row = loadCfg<cfg_moru>().find(qxType);
    if (!row)
        return {"-", 0};
    // Quality and target are words, not amounts. Their number is 0, and their text does not depend
    // on the level, so setAddNum finds no difference to show.
    if (statId == "quality" || statId == "qualityUp")
        return {std::string(gResBgTool::ballInformationItemTypeName[row->quality]), 0};
    if (statId == "targetType" || statId == "targetTypeUp") {
        const std::string_view target = gResBgTool::ballInformationItemTarget(row->targetType);
        return {row->tag && !target.empty() ? std::string(target) : std::string("-"), 0};
    }
    if (isSkillStat(statId))
        return skillValue(qxType, statId, level, *row);

    // An id that no branch knows, such as "blank", stays 0 and reads "-".
    double number = 0;
    if (statId == "attack")
        number = atLevel(row->attack, level);
    else if (statId == "attackSpeed")
        number = atLevel(row->attackSpeed, level);
    else if (statId == "attackUp")
        number = row->attackUp.value_or(0);
    return formShowText(getShowTypeById(statId, *row), number);
}

} // namespace ball_information

BallInformationIcon::BallInformationIcon() : BasePrefab(PREFAB_NAME)
{
    gUITool::textReplaceToLabel(_textType, {ball_information::rowTitleWidth, ball_information::rowTitleHeight});
    _textnumAdd.setVisible(false);
    _imgInnerBg.setVisible(false);
    _imgInnerBg1.setVisible(false);
}

void BallInformationIcon::setData(int index, const MoruClass& record)
{
    // A copy, so the later calls for added amounts do not depend on the caller's record.
    _data = record;
    const MoruRow& row = record.cfgInfo();
    // An index outside the type's list falls back to the blank row instead of reading past its
    // end.
    _strId = index >= 1 && index <= std::ssize(row.showInfoItem) ? row.showInfoItem[index - 1] : "blank";

    std::string icon;
    std::string title;
    // Skill rows take icon and title from the moru's own row, as these differ by type; other stats
    // share the information table.
    if (_strId == "skill" || _strId == "skillUp") {
        icon = row.skillIcon;
        title = row.skillDesc.empty() ? "-" : row.skillDesc;
    } else if (_strId == "skillOutput" || _strId == "skillOutputUp") {
        icon = row.skillOutputIcon;
        title = row.skillOutputDesc.empty() ? "-" : row.skillOutputDesc;
    } else if (const MoruInformationRow* info = loadCfg<cfg_moru_information>().find(_strId)) {
        icon = info->icon;
        title = info->iconDescTitle;
    }
    // A row without an icon of its own is drawn like the blank one, so that its place does not look forgotten.
    if (const MoruInformationRow* blank = loadCfg<cfg_moru_information>().find("blank"); icon.empty() && blank)
        icon = blank->icon;
    auto& spIcon = widget<host::Sprite>("spIcon");
    spIcon.setVisible(!icon.empty());
    if (!icon.empty())
        spIcon.setTexture(icon);
    _textType.setString(title);

    // Must be set before setAddNum, which compares the next level with it.
    _value = ball_information::getStrIdValue(record.qxType, _strId, record.level);
    _textTypeDesc.setString(_value.text);
    setAddNum(true);
}

void BallInformationIcon::setAddNum(bool show)
{
    _imgInnerBg1.setVisible(false);
    bool shows = false;
    if (show && _data) {
        const auto next = ball_information::getStrIdValue(_data->qxType, _strId, _data->level + 1);
        // Compares the texts, so a last level, whose successor reads "-", and an unchanged value
        // both show nothing.
        if (next.text != "-" && next.text != _value.text) {
            const double delta = next.number - _value.number;
            const auto kind = ball_information::getShowTypeById(_strId, _data->cfgInfo());
            const std::string text = ball_information::formShowText(kind, delta).text;
            // Only a rise needs a sign added. Attack going from 20 to 25 gives +5, while a time
            // going from 1200 to 1100 already carries its minus as -0.1S.
            _textnumAdd.setString(delta > 0 ? T("+%s", text) : text);
            shows = true;
        }
    }
    _textnumAdd.setVisible(shows);
    _imgInnerBg.setVisible(shows);
}

// Looks up the current stat's "Up" partner, so "attack" shows the value of "attackUp". Switching
// it off brings back the next level's delta.
void BallInformationIcon::setEnergyAddNum(bool show)
{
    if (!show || !_data) {
        _textnumAdd.setVisible(false);
        _imgInnerBg1.setVisible(false);
        setAddNum(true);
        return;
    }
    const auto bonus = ball_information::getStrIdValue(_data->qxType, _strId + "Up", _data->level);
    if (bonus.number > 0 && bonus.text != "-") {
        _textnumAdd.setString(T("+%s", bonus.text));
        _textnumAdd.setVisible(true);
        _imgInnerBg1.setVisible(true);
        _imgInnerBg.setVisible(false);
    } else {
        _textnumAdd.setVisible(false);
        _imgInnerBg1.setVisible(false);
        // A stat without a positive bonus shows no addition at all, so that a card level's delta
        // is not taken for a grade's.
        setAddNum(false);
    }
}

} // namespace moru
