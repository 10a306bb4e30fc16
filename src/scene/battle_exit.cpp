/*
 * Clears open pop-ups out of the way, builds the message that leads out of a match and changes to
 * the main scene.
 */
#include "scene/battle_exit.h"

#include "host/director/director.h"
#include "scene/main_scene.h"
#include "ui/base/common_message_pop_layer.h"

namespace moru {

void closePopUps(const BaseScene& scene)
{
    // Walks a copy, because closing a pop-up may change the list of children. The copied pointers
    // also keep each child alive during its own popDown().
    for (const host::NodePtr& child : std::vector(scene.getPopLayer().getChildren()))
        if (const auto popUp = std::dynamic_pointer_cast<BasePopLayer>(child))
            popUp->popDown(false);
}

void showFinalMessage(std::string_view text, Callback onOK)
{
    makeFinalMessage(text, std::move(onOK))->popUp();
}

std::shared_ptr<CommonMessagePopLayer> makeFinalMessage(std::string_view text, Callback onOK)
{
    auto dialog = host::make<CommonMessagePopLayer>();
    dialog->setMsgContent(text);
    dialog->setOKCallBack(std::move(onOK));
    dialog->hideCancelBtn();
    dialog->setCloseEnable(false);
    return dialog;
}

void goMainScene()
{
    host::director().replaceScene(host::make<MainScene>(), BATTLE_FADE_SECONDS);
}

} // namespace moru
