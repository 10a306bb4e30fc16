#include "data/cfg_collection.h"

#include "tool/language.h"

namespace moru {

MoruQualityRow MoruQualityRow::read(const JsonView& json)
{
    const int maxLv = json.get<int>("maxLv");
    MoruQualityRow row;
    row._initLv = json["initLv"].asInt(1, maxLv);
    const auto column = [&](std::string_view key) {
        auto values = json.get<std::vector<int>>(key);
        if (std::ssize(values) != maxLv - row._initLv)
            json[key].fail("expected one entry for each level from initLv to below maxLv");
        return values;
    };
    row._costGold = column("costGold");
    row._costNum = column("costNum");
    row._critDamage = column("critDamage");
    return row;
}

std::optional<int> MoruQualityRow::entry(const std::vector<int>& column, int level) const
{
    return level >= _initLv && level < maxLv() ? std::optional(column[level - _initLv]) : std::nullopt;
}

MoruInformationRow MoruInformationRow::read(const JsonView& json)
{
    return {.icon = json.get<std::string>("icon"), .iconDescTitle = T(json.get<std::string>("iconDescTitle"))};
}

} // namespace moru
