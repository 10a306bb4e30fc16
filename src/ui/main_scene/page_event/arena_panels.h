/// The two panels of an arena run: picking the arena deck, and the run itself with its win rewards.
#pragma once

#include "host/widget/list_view.h"
#include "ui/base/base_ui_event_panel.h"
#include "ui/main_scene/page_event/arena_prefabs.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru {

class ArenaWinReward;
class PageEventPanel;

/// Fills the page from its top; a taller page spreads the panel's parts.
class ArenaPanel : public BaseUIEventPanel {
public:
    /// Refreshes it as it comes into view.
    virtual void onShow() = 0;

protected:
    ArenaPanel(std::string_view name, PageEventPanel& page, double height);

    void onReturnClick();
    /// Shows the arena deck in the slots, without levels.
    void showDeck();

    PageEventPanel& _page;
    std::vector<BallSmallItem*> _balls = widgets().prefabs<BallSmallItem>("ball");
};

class ArenaSelectPnl final : public ArenaPanel {
public:
    ArenaSelectPnl(PageEventPanel& page, double height);

    void onShow() override;

private:
    void initEvent() override;
    void regEvent() override;

    void updateOffers();
    void onArenaInfoBack();

    std::vector<PrefabArenaSelectBall*> _select = widgets().prefabs<PrefabArenaSelectBall>("select");
};

class ArenaEntryPnl final : public ArenaPanel {
public:
    ArenaEntryPnl(PageEventPanel& page, double height);

    void onShow() override;

private:
    void initUI() override;
    void initEvent() override;
    void regEvent() override;

    void updateView();
    void updateWinBar(bool isFirst = false);
    void onStart();

    PrefabArenaInfo& _arenaInfo;
    host::ListView& _lvWinReward = widget<host::ListView>("lvWinReward");
    std::vector<ArenaWinReward*> _rewards;
    double _rowWidth = 0;
};

} // namespace moru
