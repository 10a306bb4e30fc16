#include "module/moru/moru_class.h"

#include "data/cfg_collection.h"
#include "module/network/server_stubs.h"
#include "module/shell/shell.h"
#include "module/user/user.h"
#include "tool/logger.h"

namespace moru {
namespace {

const MoruQualityRow& qualityRow(const MoruClass& card)
{
    return loadCfg<cfg_moru_quality>().at(card.cfgInfo().quality);
}

} // namespace

const MoruRow& MoruClass::cfgInfo() const
{
    return loadCfg<cfg_moru>().at(qxType);
}

int MoruClass::maxLv() const
{
    return qualityRow(*this).maxLv();
}

std::optional<int> MoruClass::costGold() const
{
    return qualityRow(*this).costGold(level);
}

std::optional<int> MoruClass::costQXNum() const
{
    return qualityRow(*this).costNum(level);
}

int MoruClass::critDamageData(int atLevel) const
{
    return qualityRow(*this).critDamage(atLevel);
}

void MoruClass::onUpLevel() const
{
    // A card that was just won has level 1 until the next update of the collection, and may have no price there.
    // The server knows its true level and decides.
    if (level >= maxLv())
        gLogger::info("满级了，别再升级了!");
    else if (costGold().value_or(0) > gUser().getGold())
        popNextView(T("金币"));
    else if (costQXNum().value_or(0) > num)
        popNextView(T("摩露"));
    else
        server().send(pto::rpc_server_moru_upgrade{qxType});
}

void MoruClass::popNextView(std::string_view word)
{
    shell().showMessage(T("您的%s不足!", word));
}

} // namespace moru
