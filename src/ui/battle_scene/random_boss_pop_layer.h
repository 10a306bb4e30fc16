/// The roulette before each round of a duel: a strip of bosses that slows down and stops at the round's boss.
#pragma once

#include "battle_logic/monster_const.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

/// It counts drawn frames, not time, and reports "roundReady" when it closes.
class RandomBossPopLayer final : public BasePopLayer {
public:
    explicit RandomBossPopLayer(MONSTER_TYPE bossType);

    static void open(MONSTER_TYPE bossType) { openPopUp<RandomBossPopLayer>(bossType); }

private:
    void initView() override;
    void onOpened() override { setUpdating(true); }
    void onUpdate(double dt) override;
    void onClosed() override;

    MONSTER_TYPE _bossType;
    std::vector<host::Node*> _tiles;
    int _frameCount = 0;
};

} // namespace moru
