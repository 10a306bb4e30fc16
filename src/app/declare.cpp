#include "app/declare.h"

#include "ui/base/base_scene.h"
#include "ui/battle_scene/battle_prefabs.h"
#include "ui/debug/debug_pop_layer.h"
#include "ui/main_scene/page_event/arena_prefabs.h"
#include "ui/prefab/prefab_ball_information_item.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/prefab/prefab_common_ball.h"
#include "ui/prefab/prefab_shop_item.h"

namespace moru {

void declare()
{
    gUITool::registerPrefab<PrefabCommonBall>();
    gUITool::registerPrefab<BallSmallItem>();
    gUITool::registerPrefab<BallItem>();
    gUITool::registerPrefab<BallInformationIcon>();
    gUITool::registerPrefab<ShopItem>();
    gUITool::registerPrefab<ShopItem1>();
    gUITool::registerPrefab<ShopItem2>();
    gUITool::registerPrefab<UpgradeMoru>();
    gUITool::registerPrefab<OpponentMoruInfo>();
    gUITool::registerPrefab<PlayerSimpleInfo>();
    gUITool::registerPrefab<PrefabArenaInfo>();
    gUITool::registerPrefab<PrefabArenaSelectBall>();
    // The tab buttons are not listed: each needs its row of cfg_main_ui and the layer that its tap selects a page on,
    // which a placeholder cannot give. The tab bar builds them itself.

    BaseScene::setConsoleOpener(&DebugPopLayer::open);
}

} // namespace moru
