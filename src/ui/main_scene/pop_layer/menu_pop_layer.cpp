/*
 * Fills the menu with one clickable row for each configured entry that is not hidden, and turns a
 * click into another pop-up. The click hands the entry's func string to choose, which looks it up
 * in a fixed table of handlers. A handler answers true when its pop-up opened, and the menu then
 * closes; on false the menu stays, with a message saying that there is nothing to show.
 */
#include "ui/main_scene/pop_layer/menu_pop_layer.h"

#include "module/pto_data/notice_data.h"
#include "ui/base/base_ui_event_panel.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/main_scene/pop_layer/email_message_panel.h"
#include "ui/main_scene/pop_layer/notice_pop_layer.h"
#include "ui/main_scene/pop_layer/player_list_pop_layers.h"
#include "ui/main_scene/pop_layer/setting_pop_layer.h"
#include "ui/main_scene/pop_layer/version_desc_panel.h"
#include "ui/tool/res_path_tool.h"

namespace moru {
namespace {

class MenuItem final : public BaseUIEventPanel {
public:
    MenuItem(const MenuRow& row, Callback cb) : BaseUIEventPanel(gResPathTool::csb_item, "item_menu")
    {
        widget<host::Sprite>("spIcon").setTexture(row.icon);
        widget<host::Label>("textName").setString(row.name);
        onClick("spbtnBg", std::move(cb), {.isSwallowTouch = false});
    }
};

/// Says whether it opened its pop-up.
using Handler = bool (*)();

template <class PopUp>
bool gotoPopUp()
{
    PopUp::open();
    return true;
}

bool gotoNotice()
{
    const auto type = notice_data().getNoticeType();
    if (type)
        NoticePanel::open(*type);
    else
        CommonMessagePopLayer::open(T("暂无公告！"));
    return type.has_value();
}

bool gotoVerDesc()
{
    if (!notice_data().getVerDescList().empty())
        return gotoPopUp<VersionDescPanel>();
    CommonMessagePopLayer::open(T("暂无版本更新信息"));
    return false;
}

// A name here must equal the func string of a configured entry exactly. An entry whose func
// matches none of them does nothing when clicked and leaves the menu open.
constexpr std::pair<std::string_view, Handler> handlers[] = {
    {"gotoNotice", gotoNotice},
    {"gotoVerDesc", gotoVerDesc},
    {"gotoPvp", gotoPopUp<BattlePvpRank>},
    {"gotoCooperatePvp", gotoPopUp<BattleCooperatePvpRank>},
    {"gotoRecord", gotoPopUp<BattleRecordPanel>},
    {"gotoMessage", gotoPopUp<EmailMessagePanel>},
    {"gotoSetting", gotoPopUp<SettingPanel>},
};

} // namespace

void MenuPanel::initView()
{
    auto& lvMenu = widget<host::ListView>("lvMenu");
    // The click callback keeps a reference to the row, not a copy, so the configuration table must
    // outlive the items.
    for (const MenuRow& row : loadCfg<cfg_menu>())
        if (!row.isHide)
            lvMenu.pushBackItem(host::make<MenuItem>(row, [this, &row] { choose(row.func); }));
}

void MenuPanel::initEvent()
{
    onClick("imgbtnOpen", [this] { popDown(); });
}

void MenuPanel::choose(std::string_view func)
{
    for (const auto& [name, handler] : handlers)
        if (name == func && handler())
            popDown(false);
}

} // namespace moru
