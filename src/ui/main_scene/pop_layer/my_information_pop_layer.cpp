/*
 * Shows the player's figures and offers two paid actions, resetting the win rate and changing the
 * name. The figures are read afresh from the user and the collection on each property event, so
 * nothing is cached here. A reset is sent after a confirming message. A new name is first checked
 * against the balance and for being empty, then sent, and the reply decides whether the name
 * pop-up closes.
 */
#include "ui/main_scene/pop_layer/my_information_pop_layer.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/login_data.h"
#include "module/pto_data/moru_data.h"
#include "module/user/user.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/item_tool.h"

namespace moru {
namespace {

constexpr const char* priceKey = "diamond";
// Neither request carries its price. Changing these two numbers alters what is displayed and, for
// the new name, the balance that confirm demands, but not what is sent.
constexpr int renamePrice = 100;
constexpr int resetPrice = 50;

void askToResetWinRate()
{
    CommonMessagePopLayer::open(T("是否花费%s%s重置胜率!", resetPrice, gItemTool::getItemInfoDetail(priceKey).name),
                                [] { server().send(pto::rpc_server_user_clear_win_rate{}); });
}

} // namespace

void MyInformationPanel::initView()
{
    showNumber("textnumNamePrice", renamePrice);
    showNumber("textnumWinRatePrice", resetPrice);
    updateProp();
}

void MyInformationPanel::initEvent()
{
    onClick("imgbtnChange", askToResetWinRate, {.isSwallowTouch = false});
    onClick("imgbtnChangeName", [] { openPopUp<ChangeNamePopLayer>(priceKey, renamePrice); },
            {.isSwallowTouch = false});
}

void MyInformationPanel::regEvent()
{
    listen(gEventConst::SUB_PROP_ITEM, [this] { updateProp(); });
    listen(gEventConst::UPDATE_PROP, [this] { updateProp(); });
}

void MyInformationPanel::updateProp()
{
    const User& user = gUser();
    widget<host::Label>("textPlayerName").setString(user.getName());
    showNumber("textnumHonor", user.getHonor());

    // The cast makes the sum and the division floating point, and the test for 0 avoids dividing
    // by zero for a player without games. With 3 wins and 1 loss, games is 4 and the label reads
    // 75.00%.
    const double games = static_cast<double>(user.getWinNum()) + user.getLoseNum();
    widget<host::Label>("textnumRateNum").setString(T("%.2f%%", games == 0 ? 0 : 100.0 * user.getWinNum() / games));
    showNumber("textnumWinNum", user.getWinNum());
    showNumber("textnumLoseNum", user.getLoseNum());
    showNumber("textnumHistoryScore", user.getMaxHonor());
    showNumber("textnumMaxRound", user.getCoModelMaxRound());
    showNumber("textnumYourBall", moru_data().getCollectedNum());
}

void MyInformationPanel::showNumber(std::string_view name, int number)
{
    widget<host::Label>(name).setString(std::to_string(number));
}

ChangeNamePopLayer::ChangeNamePopLayer(std::string costKey, int costNum)
    : BasePopLayer({.csbPath = "csb/view_node/view_change_name.csb", .hasPopAciton = false}),
      _costKey(std::move(costKey)), _costNum(costNum)
{}

void ChangeNamePopLayer::initView()
{
    _editBox.setName("editName");
    _editBox.setFontColor(gColor::BLACK);
    _editBox.setAnchorPoint({0.5, 0});
    gUITool::setNodeInCenter(_editBox, widget("imgBg"));

    widget<host::Sprite>("imgIconPrice").setTexture(gItemTool::getItemInfoDetail(_costKey).icon);
    widget<host::Label>("textnumPrice").setString(std::to_string(_costNum));
}

void ChangeNamePopLayer::initEvent()
{
    onClick("imgbtnBuy", [this] { confirm(); });
}

void ChangeNamePopLayer::regEvent()
{
    listen(login_data().regPtoCallBack<pto::rpc_client_user_setname>(
        [this](const pto::rpc_client_user_setname& answer) { showResult(answer.result); }));
}

void ChangeNamePopLayer::confirm()
{
    // A balance equal to the price is enough. Each failed check shows its message and leaves the
    // pop-up open with the text as typed.
    if (gUser().getProp(_costKey) < _costNum)
        return CommonMessagePopLayer::open(T("%s不足!", gItemTool::getItemInfoDetail(_costKey).name));
    if (_editBox.getText().empty())
        return CommonMessagePopLayer::open(T("名字不能为空!"));
    // The requested name is stored before the request goes out, so it is already in place when the
    // reply arrives.
    login_data().changeName = _editBox.getText();
    server().send(pto::rpc_server_user_modifyname{_editBox.getText()});
}

void ChangeNamePopLayer::showResult(int result)
{
    // Here 1 means success, unlike the friend room replies, where 0 does. After a failure the
    // pop-up stays open for another try.
    if (result != 1)
        return CommonMessagePopLayer::open(T("改名失败!"));
    // The callback holds a shared handle instead of a bare this, so the pop-up still exists when
    // the message calls back to close it.
    CommonMessagePopLayer::open(T("改名成功!"), [self = host::share(*this)] { self->popDown(); });
}

} // namespace moru
