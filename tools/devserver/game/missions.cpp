/*
 * Keeps the daily missions: draws them, advances them when a match ends or boxes are opened, and
 * answers requests to claim, replace or collect. Progress is only ever counted here; whether it
 * suffices is decided when the player claims. Claiming can itself open boxes, which leads back
 * into the counting, so handlers record a claim before they give its reward.
 */
#include "devserver/game/missions.h"

#include "data/cfg_progress.h"
#include "devserver/game/inventory.h"
#include "module/pto_data/mission_data.h"

namespace moru::devserver {
namespace {

constexpr int MISSIONS_A_DAY = 6;

// The table does not say which missions count waves or wins rather than matches.
constexpr std::array<std::string_view, 4> WAVE_MISSIONS{"mr10009", "mr10010", "mr10011", "mr10012"};
// These two count only when the match is won.
constexpr std::array<std::string_view, 2> WIN_MISSIONS{"mr10014", "mr10015"};

const MissionRow& rowOf(const DailyMission& mission)
{
    return loadCfg<cfg_mission>().at(mission.id);
}

std::vector<DailyMission> missionsOtherThan(const std::vector<DailyMission>& held)
{
    // Each mission comes back fresh, with no progress and unclaimed, so it can be put straight
    // into the player's day.
    std::vector<DailyMission> missions;
    for (const auto& [id, row] : loadCfg<cfg_mission>())
        if (std::ranges::find(held, id, &DailyMission::id) == held.end())
            missions.push_back({id});
    return missions;
}

DailyMission& openMission(Player& player, const std::string& id)
{
    // Returns a reference into the day's list, so callers change the mission in place; it holds
    // only while that list is not resized. Unknown and already claimed missions end in a Refusal.
    const auto mission = std::ranges::find(player.day.missions, id, &DailyMission::id);
    require(mission != player.day.missions.end(), "没有这个任务");
    require(!mission->isClaimed, "奖励已经领取过了");
    return *mission;
}

} // namespace

std::vector<DailyMission> drawMissions(Dice& dice)
{
    return dice.pickSome(missionsOtherThan({}), MISSIONS_A_DAY);
}

void countMatch(Player& player, BATTLE_TYPE type, bool isWin, int round)
{
    for (DailyMission& mission : player.day.missions) {
        const MissionRow::ExtraData& target = rowOf(mission).extraData;
        // Missions with a key count boxes, not matches. A mission without a battle type accepts
        // every type.
        if (target.key || (target.type && target.type != static_cast<int>(type)))
            continue;
        if (contains(WAVE_MISSIONS, mission.id)) {
            // Keeps the best single match instead of a sum: waves 7 and then 5 leave the progress
            // at 7.
            if (type == BATTLE_TYPE::COOPERATION)
                mission.progress = std::max(mission.progress, round);
        } else if (isWin || !contains(WIN_MISSIONS, mission.id)) {
            ++mission.progress;
        }
    }
    player.pushMissions();
}

void countOpenedBoxes(Player& player, const ItemAmount& boxes)
{
    for (DailyMission& mission : player.day.missions) {
        // The whole stack counts at once, so 3 boxes add 3. The list is pushed only if a mission
        // wanted this box.
        if (rowOf(mission).extraData.key == boxes.key) {
            mission.progress += boxes.num;
            player.pushMissions();
        }
    }
}

void handle(Player& player, const pto::rpc_server_mission_complete& request)
{
    DailyMission& mission = openMission(player, request.id);
    require(mission.progress >= rowOf(mission).extraData.amount, "任务未完成!");
    // Marked before the reward is given, because a box in it may push the mission list, which must
    // already show the claim.
    mission.isClaimed = true;
    grant(player, rowOf(mission).reward);
    player.pushMissions();
}

void handle(Player& player, const pto::rpc_server_mission_change_one& request)
{
    DailyMission& mission = openMission(player, request.id);
    require(player.day.missionChangesLeft > 0, "今天不能再更换任务了");
    --player.day.missionChangesLeft;
    // The mission being replaced is still in the list, so neither it nor any other held mission
    // can be drawn. Its progress is lost with it.
    mission = player.environment.dice.pick(missionsOtherThan(player.day.missions));
    player.pushMissions();
}

void handle(Player& player, const pto::rpc_server_daily_reward_get_reward& request)
{
    require(request.box >= 1 && request.box <= MissionData::DAILY_BOX_COUNT, "没有这个宝箱");
    require(!contains(player.day.boxesTaken, request.box), "奖励已经领取过了");
    // Box numbers count from 1, while the reward table below is indexed from 0.
    player.day.boxesTaken.push_back(request.box);
    // What the player's strip shows is what the box gives.
    const auto& [key, amount] = MissionData::DAILY_BOX_REWARDS[request.box - 1];
    grant(player, {{key, amount}});
    player.pushDailyBoxes();
}

} // namespace moru::devserver
