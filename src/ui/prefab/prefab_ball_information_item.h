/// One attribute row of the moru information: an icon, a title, the value at the card's level, and what is added
/// either by the next card level or by each grade in a match.
#pragma once

#include "module/moru/moru_class.h"
#include "ui/prefab/base_prefab.h"

namespace moru {

namespace ball_information {

/// How a raw number of the tables is shown.
enum class ValueKind { VALUE = 1, TIME = 2, RATE = 3 };

struct StatValue {
    std::string text;
    double number = 0;
};

/// The kind of an attribute stat, or of a skill stat by its skill column; none for anything else.
std::optional<ValueKind> getShowTypeById(std::string_view statId, const MoruRow& row);
/// "-" for 0 and for a number without a kind.
StatValue formShowText(std::optional<ValueKind> kind, double number);
/// The value of a stat of the type at a card level; "-" where the tables have none.
StatValue getStrIdValue(int qxType, std::string_view statId, int level);

} // namespace ball_information

class BallInformationIcon final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_ball_information_item";

    BallInformationIcon();

    /// `index` counts the rows from 1.
    void setData(int index, const MoruClass& record);
    /// The next level's delta on or off.
    void setAddNum(bool show);
    /// What a grade in a match adds, in place of the next level's delta.
    void setEnergyAddNum(bool show);

    const std::string& strId() const { return _strId; }

private:
    host::Label& _textType = widget<host::Label>("textType");
    host::Label& _textTypeDesc = widget<host::Label>("textTypeDesc");
    host::Label& _textnumAdd = widget<host::Label>("textnumAdd");
    host::Node& _imgInnerBg = widget("imgInnerBg");
    host::Node& _imgInnerBg1 = widget("imgInnerBg1");
    std::optional<MoruClass> _data;
    std::string _strId = "blank";
    ball_information::StatValue _value;
};

} // namespace moru
