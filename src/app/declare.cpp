#include "app/declare.h"

#include "ui/base/base_scene.h"
#include "ui/debug/debug_pop_layer.h"
#include "ui/prefab/prefab_common_ball.h"

namespace moru {

void declare()
{
    gUITool::registerPrefab<PrefabCommonBall>();

    BaseScene::setConsoleOpener(&DebugPopLayer::open);
}

} // namespace moru
