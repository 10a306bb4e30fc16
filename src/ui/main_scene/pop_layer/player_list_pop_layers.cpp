/*
 * Gives each list its layout, its store and the getter for its records, then requests fresh data.
 * The base class redraws the rows when the matching reply arrives.
 */
#include "ui/main_scene/pop_layer/player_list_pop_layers.h"

#include "module/network/server_stubs.h"

namespace moru {
namespace {

// Both rankings use the same request and differ by this number; their replies are separate message
// types.
constexpr int honorRanking = 1;
constexpr int roundRanking = 2;

} // namespace

BattlePvpRank::BattlePvpRank()
    : PlayerListPopLayer("csb/view_node/view_battle_pvp_rank.csb", rank_data(), &RankData::getHonorRankData)
{
    server().send(pto::rpc_server_rank_list{honorRanking});
}

BattleCooperatePvpRank::BattleCooperatePvpRank()
    : PlayerListPopLayer("csb/view_node/view_battle_cooperate_pvp_rank.csb", rank_data(),
                         &RankData::getCooperateRankData)
{
    server().send(pto::rpc_server_rank_list{roundRanking});
}

BattleRecordPanel::BattleRecordPanel()
    : PlayerListPopLayer("csb/view_node/view_battle_record.csb", record_data(), &RecordData::getBattleReportlist)
{
    server().send(pto::rpc_server_battle_report_list{0});
}

} // namespace moru
