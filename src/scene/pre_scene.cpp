/*
 * Bridges the login and the main scene with a timed loading screen. onEnter starts the timer and
 * then preloads what the main scene needs, and goMainScene makes the switch when the timer fires.
 * The two free functions build the title picture and the loading label on whatever layer the
 * caller passes.
 */
#include "scene/pre_scene.h"

#include "host/director/director.h"
#include "scene/main_scene.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/effect_tool.h"
#include "ui/tool/font_tool.h"
#include "ui/tool/res_path_tool.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {

void addTitleBackground(host::Node& layer)
{
    gUITool::addBackground(layer, gResPathTool::BG_RES::LOGIN);
    layer.addChild(gEffectTool::createParticle("tx_loading_1p"), 5)
        .setPosition(gScreenTool().cp - host::Vec2(160, 540));
}

void addLoadingLabel(host::Node& layer)
{
    auto& label = layer.addChild(gFontTool::createDefaultTTFLabel(48));
    label.setString(T("Loading..."));
    label.enableOutline(gColor::BLACK, 2);
    label.setPosition(gScreenTool().bcp + host::Vec2(0, 300));
}

void PreScene::initLayer()
{
    addLoadingLabel(createLayer(LAYER_TYPE::UI));
    addTitleBackground(createLayer(LAYER_TYPE::BG));
}

void PreScene::onEnter()
{
    BaseScene::onEnter();
    // The wait is a fixed second: goMainScene does not check whether the preloading started below
    // has finished.
    performWithDelay(1, goMainScene);
    gAudioTool::preLoadMainSceneAudio();
    // Read while the loading screen stands, so that the main scene's first frame does not wait for them.
    MainScene::preloadPictures();
}

void PreScene::goMainScene()
{
    host::director().replaceScene(host::make<MainScene>(), 1);
}

} // namespace moru
