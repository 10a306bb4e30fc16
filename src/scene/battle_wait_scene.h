/// The loading screen between the main scene and a match.
#pragma once

#include "battle_logic/battle_info.h"
#include "ui/base/base_scene.h"

namespace moru {

/// Shown once `battle_data` has the battle info. It connects to the battle server, and gives way to the battle scene
/// when that announces "connect". If it cannot, it says so and leads back to the main scene.
class BattleWaitScene final : public BaseScene {
private:
    void initData() override;
    void initLayer() override;
    void regEvent() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    void goBattleScene();
    void giveUp(std::string_view reason);

    BATTLE_TYPE _curBattleType = BATTLE_TYPE::NORMAL;
    bool _isWaiting = true;
    bool _hasBattleScene = false;
};

} // namespace moru
