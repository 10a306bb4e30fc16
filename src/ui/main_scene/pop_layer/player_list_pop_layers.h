/// The pop-ups that list other players: both rankings and the battle records. Each asks the server when it is made
/// and fills with the answer.
#pragma once

#include "ui/main_scene/pop_layer/list_pop_layer.h"

namespace moru {

class BattlePvpRank final : public ListPopLayer {
public:
    BattlePvpRank();
    static void open() { openPopUp<BattlePvpRank>(); }

private:
    void regEvent() override;
    void updateView() override;
};

class BattleCooperatePvpRank final : public ListPopLayer {
public:
    BattleCooperatePvpRank();
    static void open() { openPopUp<BattleCooperatePvpRank>(); }

private:
    void regEvent() override;
    void updateView() override;
};

class BattleRecordPanel final : public ListPopLayer {
public:
    BattleRecordPanel();
    static void open() { openPopUp<BattleRecordPanel>(); }

private:
    void regEvent() override;
    void updateView() override;
};

} // namespace moru
