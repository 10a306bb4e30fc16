/*
 * Builds the tiles of the event list. The arena tile draws itself from the arena store and redraws
 * when run info arrives; a tap leads to the page's selection panel, its entry panel or a ticket
 * purchase, depending on the state of the run. The locked tile is only its layout.
 */
#include "ui/main_scene/page_event/arena_tiles.h"

#include "module/pto_data/arena_data.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/main_scene/page_event/arena_info_pop_layer.h"
#include "ui/main_scene/page_event/arena_prefabs.h"
#include "ui/main_scene/page_event/page_event_panel.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

ItemEventArena::ItemEventArena(PageEventPanel& page)
    : BaseUIEventPanel(gResPathTool::csb_item, "item_event_arena"), _page(page),
      _arenaInfo(widget<PrefabArenaInfo>("arenaInfo"))
{}

void ItemEventArena::initEvent()
{
    onClick("spbtnFrame", [this] { onFrameClick(); }, {.isSwallowTouch = false});
    onClick("spbtnInfo", [] { ArenaInfoPopLayer::open(); });
}

void ItemEventArena::regEvent()
{
    listen(arena_data().regPtoCallBack<pto::rpc_client_battle_arena_info>([this] { updateView(); }));
    // Each answer to a pick goes through the page, which makes the selection panel if needed and
    // runs its onShow again.
    listen(
        arena_data().regPtoCallBack<pto::rpc_client_battle_arena_select_ball>([this] { _page.showArenaSelectPnl(); }));
}

void ItemEventArena::updateView()
{
    // Before the first word from the server the tile offers the ticket, as for a player without a run.
    const bool hasRun = arena_data().curState() && !arena_data().isNothing();
    _arenaInfo.setVisible(hasRun);
    widget("nodeCost").setVisible(!hasRun);
    if (hasRun)
        _arenaInfo.updateView();
}

void ItemEventArena::onFrameClick()
{
    // A running and a finished run share the entry panel. A state that is none of the three asks
    // for confirmation before buyTicket.
    const ArenaData& arena = arena_data();
    if (arena.isSelecting())
        _page.showArenaSelectPnl();
    else if (arena.isGaming() || arena.isOver())
        _page.showArenaEntryPnl();
    else
        CommonMessagePopLayer::confirm(T("是否花费100钻石购买入场券？"), [] { arena_data().buyTicket(); });
}

ItemEventLock::ItemEventLock() : BaseUIEventPanel(gResPathTool::csb_item, "item_event_lock") {}

} // namespace moru
