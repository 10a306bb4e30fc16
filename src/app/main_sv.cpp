// moru_headless: plays one duel without screen, network or sound, as fast as it can, and logs who won.

#include "battle_logic/manager/battle_manager.h"
#include "tool/logger.h"

namespace moru {
namespace {

/// A deck of five consecutive types at level 1.
PlayerBattleInfo makePlayer(int side, std::string name, int firstType)
{
    PlayerBattleInfo player{
        .sideIndex = side,
        .baseInfo = {.name = std::move(name), .grade = 1},
        .cfg = {.sp = 10000, .hp = 3, .cost = 10, .costDelta = 10, .critChance = 100, .critDamage = 1500},
    };
    for (PlayerBattleInfo::Ball& ball : player.balls)
        ball = {.qxType = firstType++, .lv = 1};
    return player;
}

void playDuel()
{
    const BattleInfo info{
        .randomSeed = 0,
        .playerInfoList = {makePlayer(SIDE::FIRST, "left", 1), makePlayer(SIDE::SECOND, "right", 6)},
    };
    const KeyFrameList noCommands;
    BattleManager::create(info, noCommands)->simulateGame();
}

} // namespace
} // namespace moru

int main()
{
    try {
        moru::playDuel();
        return 0;
    } catch (const std::exception& error) {
        moru::gLogger::fatal(error.what());
        return 1;
    }
}
