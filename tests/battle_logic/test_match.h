/// A match whose boards a test sets up by hand, and the recorded fixture matches.
#pragma once

#include "replay/trace.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace moru::test {

/// Decks of types 1 to 5 at level 1, 1000 SP, three lives and no crits.
inline BattleInfo makeInfo(BATTLE_TYPE type = BATTLE_TYPE::NORMAL)
{
    const PlayerBattleInfo player{.cfg = {.sp = 1000, .hp = 3, .cost = 10, .costDelta = 10, .critDamage = 1500},
                                  .balls = {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}};
    return {.battleType = type, .playerInfoList = {player, player}};
}

struct Reports final : BattleListener {
    int bossEntries = 0;
    int bossOvers = 0;
    std::vector<int> losers;

    void onEnterBossStage() override { ++bossEntries; }
    void onBossOver() override { ++bossOvers; }
    void onTryOver(int side) override { losers.push_back(side); }
};

struct TestMatch {
    explicit TestMatch(const BattleInfo& info = makeInfo()) : battle(BattleManager::create(info, keyFrames, &reports))
    {
        battle->onNewRound();
    }

    PlayerObj& board(int side = SIDE::FIRST) { return battle->getBoard(side); }

    MoruObj& place(int qxType, int cell, int star = 1, int side = SIDE::FIRST)
    {
        return board(side).addMoruByInfo({.qxType = qxType, .star = star, .posIndex = cell});
    }

    MonsterPtr spawn(double hp, double distance = 0, MONSTER_TYPE type = MONSTER_TYPE::NORMAL)
    {
        MonsterPtr monster = battle->getMonsterSource().createMonster(type, SIDE::FIRST, hp);
        monster->setDistance(distance);
        board().addMonster(monster);
        return monster;
    }

    /// Frames of the first board alone, so that no wave gets in the way.
    void runBoard(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            board().update();
    }

    void runTo(int frame)
    {
        while (replayFrame(*battle, frame)) {
        }
    }

    KeyFrameList keyFrames;
    Reports reports;
    std::unique_ptr<BattleManager> battle;
};

/// Runs a test once for each match in tests/fixtures/matches. Together they use all 44 types and all four bosses.
class FixtureMatch : public testing::TestWithParam<std::filesystem::path> {
protected:
    MatchFile _match = MatchFile::load(GetParam());
};

} // namespace moru::test
