#include "ui/main_scene/pop_layer/player_list_pop_layers.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/rank_data.h"
#include "module/pto_data/record_data.h"
#include "ui/item/item_player_rows.h"

namespace moru {
namespace {

constexpr int honorRanking = 1;
constexpr int roundRanking = 2;

} // namespace

BattlePvpRank::BattlePvpRank() : ListPopLayer("csb/view_node/view_battle_pvp_rank.csb")
{
    server().send(pto::rpc_server_rank_list{honorRanking});
}

void BattlePvpRank::regEvent()
{
    listen(rank_data().regPtoCallBack<pto::rpc_client_rank_list>([this] { updateView(); }));
}

void BattlePvpRank::updateView()
{
    showRows<BattlePvpRankItem>(rank_data().getHonorRankData());
}

BattleCooperatePvpRank::BattleCooperatePvpRank() : ListPopLayer("csb/view_node/view_battle_cooperate_pvp_rank.csb")
{
    server().send(pto::rpc_server_rank_list{roundRanking});
}

void BattleCooperatePvpRank::regEvent()
{
    listen(rank_data().regPtoCallBack<pto::rpc_client_rank_list_round>([this] { updateView(); }));
}

void BattleCooperatePvpRank::updateView()
{
    showRows<BattleCooperatePvpRankItem>(rank_data().getCooperateRankData());
}

BattleRecordPanel::BattleRecordPanel() : ListPopLayer("csb/view_node/view_battle_record.csb")
{
    server().send(pto::rpc_server_battle_report_list{0});
}

void BattleRecordPanel::regEvent()
{
    listen(record_data().regPtoCallBack<pto::rpc_client_battle_report_list>([this] { updateView(); }));
}

void BattleRecordPanel::updateView()
{
    showRows<BattleRecordItem>(record_data().getBattleReportlist());
}

} // namespace moru
