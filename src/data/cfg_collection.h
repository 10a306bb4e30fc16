/// The tables of the card collection: what upgrades cost and give, and the rows of the information pop-up.
#pragma once

#include "tool/cfg_tool.h"

namespace moru {

class MoruQualityRow {
public:
    /// The level at which a card of this quality starts.
    int initLv() const { return _initLv; }
    int maxLv() const { return _initLv + static_cast<int>(_costGold.size()); }

    /// The price of the step from this level to the next; nothing below initLv() and from maxLv() on.
    std::optional<int> costGold(int level) const { return entry(_costGold, level); }
    std::optional<int> costNum(int level) const { return entry(_costNum, level); }
    /// The bonus of one card, in percentage points; 0 wherever there is no price, the top level included.
    int critDamage(int level) const { return entry(_critDamage, level).value_or(0); }

    static MoruQualityRow read(const JsonView& json);

private:
    std::optional<int> entry(const std::vector<int>& column, int level) const;

    int _initLv = 1;
    // Each starts at _initLv.
    std::vector<int> _costGold;
    std::vector<int> _costNum;
    std::vector<int> _critDamage;
};

/// By quality.
struct cfg_moru_quality : CfgList<MoruQualityRow> {
    static constexpr std::string_view name = "moru_quality";
};

struct MoruInformationRow {
    std::string icon;
    std::string iconDescTitle;

    static MoruInformationRow read(const JsonView& json);
};

/// By attribute key.
struct cfg_moru_information : CfgMap<std::string, MoruInformationRow> {
    static constexpr std::string_view name = "moru_information";
};

} // namespace moru
