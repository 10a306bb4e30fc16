/*
 * Keeps one scrolling list that holds the reward strip first and the mission rows after it. An
 * update event refreshes both parts, while an answer about the daily reward refreshes the strip
 * alone. Mission rows are matched against the store by mission id and reused, so the list is not
 * rebuilt on each update.
 */
#include "ui/main_scene/pop_layer/mission_panel.h"

#include "module/pto_data/mission_data.h"
#include "tool/event_const.h"
#include "ui/item/item_mission.h"
#include "ui/item/item_mission_reward.h"

namespace moru {

void MissionPanel::initUI()
{
    _listView.setSwallowTouches(false);
    _listView.setScrollBarEnabled(false);
    // The strip goes in first because rows are appended at the end. It must also exist before
    // updateView runs, which uses its pointer unchecked.
    initDailyRewardPnl();
    initDailyMissionPnl();
}

void MissionPanel::regEvent()
{
    listen(gEventConst::MISSION_UPDATE, [this] { updateView(); });
    listen(mission_data().regPtoCallBack<pto::rpc_client_daily_reward_info>([this] { updataDailyReward(); }));
}

void MissionPanel::updateView()
{
    updataDailyReward();
    initDailyMissionPnl();
}

void MissionPanel::initDailyRewardPnl()
{
    _dailyRewardPnl = &_listView.pushBackItem(host::make<ItemMissionReward>());
}

void MissionPanel::updataDailyReward()
{
    _dailyRewardPnl->updateView();
}

void MissionPanel::initDailyMissionPnl()
{
    // A local copy, from which each mission already on show is struck out below. What remains is
    // new and needs a row.
    MissionData::Missions missions = mission_data().getMissionByType(mission_const::NOMAL_MISION);

    // A row keeps its place while its mission stays, so that a replacement shows where the mission it replaced was.
    std::vector<ItemMission*> places = _missionItem;
    std::vector<std::size_t> free;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const auto found = missions.find(places[place]->mid());
        if (found == missions.end()) {
            free.push_back(place);
            continue;
        }
        places[place]->setData(found->second);
        missions.erase(found);
    }
    for (auto& [mid, mission] : missions) {
        if (free.empty()) {
            places.push_back(&_listView.pushBackItem(host::make<ItemMission>()));
            places.back()->setData(std::move(mission));
            continue;
        }
        places[free.front()]->setData(std::move(mission));
        free.erase(free.begin());
    }

    // A row whose mission has gone and that no new mission took over is removed.
    for (auto place = free.rbegin(); place != free.rend(); ++place) {
        // Freed places are in ascending order, so removing from the back keeps the earlier ones
        // valid. With places 1 and 3 free and one new mission, place 1 is refilled and only 3 is
        // removed. The list index is looked up because the strip shifts it from the place.
        const std::vector<host::Node*> items = _listView.getItems();
        const auto item = std::ranges::find(items, places[*place]);
        if (item != items.end())
            _listView.removeItem(static_cast<int>(item - items.begin()));
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(*place));
    }
    _missionItem = std::move(places);
}

} // namespace moru
