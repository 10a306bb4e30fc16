/*
 * Drives the login as a chain in which each step waits for the one before. Entering the scene
 * connects while the input layer is still hidden, and the server's version message reveals it. The
 * account then goes out by the Return key or the button, and the message to enter a scene brings
 * up the loading screen.
 */
#include "scene/login_scene.h"

#include "host/director/director.h"
#include "host/platform.h"
#include "module/login/login.h"
#include "module/pto_data/login_data.h"
#include "scene/pre_scene.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {

void LoginScene::initLayer()
{
    const ScreenTool screen = gScreenTool();
    // The field and the button are built at once, but showEditBox makes them visible only when the
    // version message has come.
    _uiLayer.setVisible(false);

    _account.setName("editAccount");
    _account.setPosition(screen.cp);
    _account.setFontColor(gColor::BLACK);
    _account.setPlaceholder(T("请输入账号"));
    _account.setOnReturn([this] { tryLogin(); });

    auto& button = _uiLayer.add<host::Sprite>("sprite/btn_competing.png");
    button.setName("spbtnLogin");
    button.setPosition(screen.cx, screen.cy - 160);
    gUITool::registerButton(button, [this] { tryLogin(); });

    auto& background = createLayer<host::ColorLayer>(LAYER_TYPE::BG, gColor::BLACK);
    addTitleBackground(background);
}

void LoginScene::regEvent()
{
    listen(login_data().regPtoCallBack<pto::rpc_client_version_return>([this] { showEditBox(); }));
    listen(login_data().regPtoCallBack<pto::rpc_client_enter_scene>([this] { onLoginSuccess(); }));
}

void LoginScene::onEnter()
{
    BaseScene::onEnter();
    connect();
    addTellMe(T("Connect"));
}

void LoginScene::connect()
{
    login().gLoginType = Login::loginTypeOf(host::Platform::getInstance().device().platform());
    login().connect(settings().GAME_SERVER_ADDRESS, settings().GAME_SERVER_PORT, settings().gDomain);
}

void LoginScene::showEditBox()
{
    _uiLayer.setVisible(true);
    _account.focus();
    // Marks the end of the start-up, for those who time it.
    gLogger::info("login", "the account field is shown");
}

void LoginScene::tryLogin() const
{
    // With an empty field nothing is sent, and the player can simply try again.
    if (_account.getText().empty())
        return;
    // doLogin takes no argument, so the account must be stored before the call.
    login().gOpenId = _account.getText();
    login().doLogin();
}

void LoginScene::onLoginSuccess()
{
    host::director().replaceScene(host::make<PreScene>());
}

} // namespace moru
