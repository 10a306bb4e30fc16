/// The pop-ups that list other players: both rankings and the battle records. Each asks the server when it is made
/// and fills with the answer.
#pragma once

#include "module/pto_data/rank_data.h"
#include "module/pto_data/record_data.h"
#include "ui/item/item_player_rows.h"
#include "ui/main_scene/pop_layer/list_pop_layer.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace moru {

/// Shows, one `Row` a record, the list that `Store` keeps, and shows it again each time its answer `Push` arrives.
template <class Row, class Push, class Store>
class PlayerListPopLayer : public ListPopLayer {
    using Record = std::remove_cvref_t<decltype(std::declval<const Row&>().data())>;
    using Rows = const std::vector<Record>& (Store::*)() const;

protected:
    PlayerListPopLayer(std::string csbPath, Store& store, Rows rows)
        : ListPopLayer(std::move(csbPath)), _store(store), _rows(rows)
    {}

private:
    void regEvent() override
    {
        listen(_store.template regPtoCallBack<Push>([this] { updateView(); }));
    }
    void updateView() override { showRows<Row>((_store.*_rows)()); }

    Store& _store;
    const Rows _rows;
};

class BattlePvpRank final : public PlayerListPopLayer<BattlePvpRankItem, pto::rpc_client_rank_list, RankData> {
public:
    BattlePvpRank();
    static void open() { openPopUp<BattlePvpRank>(); }
};

class BattleCooperatePvpRank final
    : public PlayerListPopLayer<BattleCooperatePvpRankItem, pto::rpc_client_rank_list_round, RankData> {
public:
    BattleCooperatePvpRank();
    static void open() { openPopUp<BattleCooperatePvpRank>(); }
};

class BattleRecordPanel final
    : public PlayerListPopLayer<BattleRecordItem, pto::rpc_client_battle_report_list, RecordData> {
public:
    BattleRecordPanel();
    static void open() { openPopUp<BattleRecordPanel>(); }
};

} // namespace moru
