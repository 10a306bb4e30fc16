#include "scene/main_scene.h"

#include "host/director/director.h"
#include "module/pto_data/battle_data.h"
#include "scene/battle_wait_scene.h"
#include "ui/main_scene/main_ui_layer.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

void MainScene::preloadPictures()
{
    MainUILayer::preloadPictures();
    host::Picture::preload(gResPathTool::BG_RES::MAIN_SCENE);
}

void MainScene::initLayer()
{
    _uiLayer = &createLayer<MainUILayer>(LAYER_TYPE::UI);
    _uiLayer->onFocusIndex(MainUILayer::BATTLE_TAB, true);

    auto& background = createLayer<host::ColorLayer>(LAYER_TYPE::BG, gColor::BLACK);
    gUITool::addBackground(background, gResPathTool::BG_RES::MAIN_SCENE).setLocalZOrder(5);
}

void MainScene::regEvent()
{
    listen(battle_data().regPtoCallBack<pto::rpc_client_battle_info>([] { onBattle(); }));
}

void MainScene::onEnter()
{
    BaseScene::onEnter();
    // A match announced before there was a main scene to hear it, such as during the login, starts now; the notices
    // wait for the next entry.
    if (battle_data().hasMatchToEnter())
        return onBattle();
    gEventMgr.trigEvent(gEventConst::EV_ENTER_MAIN_SCENE);
}

void MainScene::onEnterTransitionFinish()
{
    gAudioTool::playBgm(gAudioTool::BGM_TYPE::NORMAL);
}

void MainScene::setPageViewTouchEnabled(bool locked)
{
    _uiLayer->setSwipeLocked(locked);
}

void MainScene::onBattle()
{
    host::director().replaceScene(host::make<BattleWaitScene>(), 0.5);
}

} // namespace moru
