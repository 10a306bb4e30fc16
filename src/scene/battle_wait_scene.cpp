#include "scene/battle_wait_scene.h"

#include "battle_node/field_preload.h"
#include "host/director/director.h"
#include "module/network/connect.h"
#include "module/pto_data/battle_data.h"
#include "scene/battle_exit.h"
#include "scene/battle_scene.h"
#include "scene/pre_scene.h"
#include "ui/battle_scene/battle_ui_layer.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {
namespace {

std::string_view loadingPicture(BATTLE_TYPE battleType)
{
    if (battleType == BATTLE_TYPE::COOPERATION)
        return gResPathTool::BG_RES::CO_BATTLE;
    return battleType == BATTLE_TYPE::ARENA ? gResPathTool::BG_RES::ARENA_BATTLE : gResPathTool::BG_RES::PVP_BATTLE;
}

} // namespace

void BattleWaitScene::initData()
{
    _curBattleType = battle_data().getCurBattleType();
    battle_data().enterMatch();
}

void BattleWaitScene::initLayer()
{
    addLoadingLabel(createLayer(LAYER_TYPE::UI));
    gUITool::addBackground(createLayer(LAYER_TYPE::BG), loadingPicture(_curBattleType)).setName("spLoadingBg");
}

void BattleWaitScene::regEvent()
{
    listen(gEventConst::BATTLE_CONNECT, [this] { goBattleScene(); });
    listen(connect_battle().onError([this] { giveUp(T("无法连接战斗服务器")); }));
}

void BattleWaitScene::onEnterTransitionFinish()
{
    gAudioTool::preLoadBattleSceneAudio();
    preloadBattleField(battle_data().battleInfo());
    preloadBattleUI();
    battle_data().connectBattleServer();
    performWithDelay(BATTLE_SERVER_PATIENCE_SECONDS, [this] { giveUp(T("等待战斗开始超时")); });
}

void BattleWaitScene::onExitTransitionStart()
{
    // Something else has ended the wait, such as a return to the login scene.
    if (std::exchange(_isWaiting, false)) {
        connect_battle().disconnect();
        releaseBattleField();
    }
    // Held until now, so that a battle info that comes while the player reads why the wait ended is refused rather
    // than stored for a main scene that is not there.
    if (!_hasBattleScene)
        battle_data().cleanUp();
}

void BattleWaitScene::goBattleScene()
{
    if (!_isWaiting)
        return;
    if (_curBattleType == BATTLE_TYPE::COOPERATION)
        host::director().replaceScene(host::make<CoBattleScene>(), BATTLE_FADE_SECONDS);
    else
        host::director().replaceScene(host::make<BattleScene>(), BATTLE_FADE_SECONDS);
    _isWaiting = false;
    _hasBattleScene = true;
    // The new scene listens only from the next frame on, and the next phase may have arrived already.
    connect_battle().stopRpcParseScheduler();
}

void BattleWaitScene::giveUp(std::string_view reason)
{
    if (!std::exchange(_isWaiting, false))
        return;
    connect_battle().disconnect();
    releaseBattleField();
    closePopUps(*this);
    showFinalMessage(reason, &goMainScene);
}

} // namespace moru
