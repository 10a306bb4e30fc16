/// The rows that show other players: those of the two rankings and of the battle records.
#pragma once

#include "module/network/pto_records.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class BattlePvpRankItem final : public BaseItem<pto::HonorRankRow> {
public:
    BattlePvpRankItem();

private:
    void updateView() override;
};

class BattleCooperatePvpRankItem final : public BaseItem<pto::RoundRankRow> {
public:
    BattleCooperatePvpRankItem();

private:
    void updateView() override;
};

/// Shows the other player of a match, and how it ended.
class BattleRecordItem final : public BaseItem<pto::BattleReport> {
public:
    BattleRecordItem();

private:
    void initEvent() override;
    void updateView() override;
};

} // namespace moru
