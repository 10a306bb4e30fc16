/*
 * Collects the icon data of a type from its configuration row, its picture files and the colour
 * table.
 */
#include "module/moru/moru_util.h"

#include "data/cfg_moru.h"
#include "module/moru/moru_const.h"
#include "tool/language.h"

namespace moru::moru_util {

MoruIconInfo getMoruIconInfo(int qxType)
{
    const MoruRow& row = loadCfg<cfg_moru>().at(qxType);
    // For type 12, layer 3 is "moru/12/3.png", the topmost picture.
    const auto layer = [&](int number) { return T("%s%d/%d.png", "moru/", qxType, number); };
    return {row.quality, layer(3), layer(2), layer(1), moru_const::COLOR(qxType), row.name};
}

int getMoruQuality(int qxType)
{
    return loadCfg<cfg_moru>().at(qxType).quality;
}

} // namespace moru::moru_util
