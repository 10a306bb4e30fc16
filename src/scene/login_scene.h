/// The first screen: it connects to the game server and logs in with the account that the player types.
#pragma once

#include "host/widget/edit_box.h"
#include "ui/base/base_scene.h"

namespace moru {

class LoginScene final : public BaseScene {
private:
    void initLayer() override;
    void regEvent() override;
    void onEnter() override;

    void connect();
    void showEditBox();
    void tryLogin() const;
    void onLoginSuccess();

    host::Layer& _uiLayer = createLayer(LAYER_TYPE::UI);
    host::EditBox& _account = _uiLayer.add<host::EditBox>(host::Size(500, 80), "sprite/img_inputbox.png");
};

} // namespace moru
