/// The tiles of the events list: the arena, which leads into a run, and the locked one that stands for events to come.
#pragma once

#include "ui/base/base_ui_event_panel.h"

namespace moru {

class PageEventPanel;
class PrefabArenaInfo;

class ItemEventArena final : public BaseUIEventPanel {
public:
    explicit ItemEventArena(PageEventPanel& page);

private:
    void initEvent() override;
    void initView() override { updateView(); }
    void regEvent() override;

    void updateView();
    void onFrameClick();

    PageEventPanel& _page;
    PrefabArenaInfo& _arenaInfo;
};

class ItemEventLock final : public BaseUIEventPanel {
public:
    ItemEventLock();
};

} // namespace moru
