/*
 * Hands out earned rewards once each or for a price in cards. Each handler makes all its checks
 * first, then records the claim or takes the cards, and only then grants the items and pushes the
 * changed state, so a refused request changes nothing.
 */
#include "devserver/game/claims.h"

#include "data/cfg_progress.h"
#include "devserver/game/inventory.h"

namespace moru::devserver {

void handle(Player& player, const pto::rpc_server_honor_token_get_reward& request)
{
    constexpr int FREE_TRACK = 1;
    constexpr int VIP_TRACK = 2;
    const bool isVip = request.track == VIP_TRACK;
    const HonorTokenRow* milestone = loadCfg<cfg_honor_token>().find(request.id);
    // The row may be missing, so this check has to stand before its first use below. Tracks other
    // than 1 and 2 are refused here as well.
    require(milestone && (isVip || request.track == FREE_TRACK), "没有这个奖励");
    require(player.profile.honor >= milestone->honor, "您的荣誉不足!");
    require(!isVip || player.honorTrack.hasPass, "需要皇家通行证");
    // A reference, so that the claim lands in the player's own list. Each track has its own, and
    // the same milestone can be claimed once on both.
    std::vector<int>& taken = isVip ? player.honorTrack.vipTaken : player.honorTrack.freeTaken;
    require(!contains(taken, request.id), "奖励已经领取过了");
    taken.push_back(request.id);
    grant(player, {isVip ? milestone->vipReward : milestone->freeReward});
    player.pushHonorTrack();
}

void handle(Player& player, const pto::rpc_server_mail_pick_reward& request)
{
    const auto letter =
        std::ranges::find_if(player.letters, [&](const Letter& each) { return each.mail.glbkey == request.glbkey; });
    require(letter != player.letters.end() && !letter->attachment.empty(), "没有这个附件");
    require(letter->mail.isPicked == 0, "奖励已经领取过了");
    // A letter is already too old at the very moment it expires.
    require(letter->expiresAt > player.environment.now, "邮件已过期");
    letter->mail.isPicked = 1;
    grant(player, letter->attachment);
    player.pushMail();
}

void handle(Player& player, const pto::rpc_server_battle_cooperate_open_box& /*request*/)
{
    const int needed = loadCfg<cfg_cooperation_misc>().at(1).boxNeedNum;
    require(player.cooperation.cards >= needed, "协作卡牌不足");
    player.cooperation.cards -= needed;
    grant(player, {{"box211", 1}});
    player.pushCooperation();
}

} // namespace moru::devserver
