#include "module/moru/moru_util.h"

#include "battle_logic/battle_const.h"
#include "data/cfg_moru.h"
#include "module/moru/moru_const.h"
#include "module/network/checks.h"
#include "module/network/pto_records.h"
#include "tool/language.h"

namespace moru::moru_util {

MoruIconInfo getMoruIconInfo(int qxType)
{
    const MoruRow& row = loadCfg<cfg_moru>().at(qxType);
    const auto layer = [&](int number) { return T("%s%d/%d.png", "moru/", qxType, number); };
    return {row.quality, layer(3), layer(2), layer(1), moru_const::COLOR(qxType), row.name};
}

int getMoruQuality(int qxType)
{
    return loadCfg<cfg_moru>().at(qxType).quality;
}

void requireType(int qxType)
{
    pto::requireRange("moru type", qxType, 1, MORU_TYPE_COUNT);
}

void requireLevel(int level)
{
    pto::requireRange("card level", level, 1, CARD_LEVEL_COUNT);
}

void requirePlayer(const pto::PlayerSummary& player)
{
    pto::requireRange("deck size", std::ssize(player.balls), 0, MAX_MORU_TEMPLATE_NUM);
    for (const pto::Ball& ball : player.balls) {
        requireType(ball.qxType);
        requireLevel(ball.lv);
    }
}

} // namespace moru::moru_util
