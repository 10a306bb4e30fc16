/*
 * Turns the kind of a main page into a page of the given size, by comparing it with the known
 * names in turn.
 */
#include "ui/main_scene/page_factory.h"

#include "tool/json_view.h"
#include "tool/language.h"
#include "ui/main_scene/page_ball/page_ball_panel.h"
#include "ui/main_scene/page_battle/page_battle_panel.h"
#include "ui/main_scene/page_event/page_event_panel.h"
#include "ui/main_scene/page_shop/page_shop_panel.h"

namespace moru {
namespace {

/// The friends page has no content yet, and its tab is switched off.
using PageTeamPanel = BaseMainUIPageListView;

} // namespace

std::shared_ptr<BaseMainUIPageListView> createMainPage(std::string_view kind, host::Size size)
{
    if (kind == "shop")
        return host::make<PageShopPanel>(size);
    if (kind == "ball")
        return PageBallPanel::createPage(size);
    if (kind == "battle")
        return host::make<PageBattlePanel>(size);
    if (kind == "event")
        return host::make<PageEventPanel>(size);
    if (kind == "team")
        return host::make<PageTeamPanel>(size);
    // Each match above returns, so only an unknown kind gets here. The comparison is case
    // sensitive: "Shop" throws, "shop" does not.
    throw DataError(T("cfg_main_ui: no page of kind \"%s\"", kind));
}

} // namespace moru
