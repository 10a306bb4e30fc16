/*
 * Plays a match frame by frame and prints its state as text. The trace writer creates the battle,
 * steps it through replayFrame and samples a state line between steps; each such line joins frame,
 * round and seed with one board description per side. Describing only reads the battle through
 * const references, so sampling more or less often leaves the play unchanged.
 */
#include "replay/trace.h"

#include <fmt/core.h>

#include <cmath>
#include <ostream>

namespace moru {
namespace {

/// Comma-separated entries; "-" when there is none.
class ListText {
public:
    void add(const std::string& entry) { _text += (_text.empty() ? "" : ",") + entry; }
    std::string get() const { return _text.empty() ? "-" : _text; }

private:
    std::string _text;
};

std::string describeBoard(const BattleManager& battle, int side)
{
    const PlayerObj& board = battle.getBoard(side);

    ListText grades;
    for (const MoruObj* deckMoru : board.getMoruTemplate())
        grades.add(std::to_string(deckMoru->getGrade()));

    // Empty cells are skipped, so each entry carries its own cell number: a locked type 12 with
    // star 2 in cell 3 gives "3:12*2!".
    ListText cells;
    for (int cell = 1; cell <= MAX_MORU_NUM; ++cell)
        if (const MoruObj* moru = board.getMoru(cell))
            cells.add(fmt::format("{}:{}*{}{}", cell, moru->getType(), moru->getStar(), moru->isLocked() ? "!" : ""));

    // The format alone would round, so floor comes first: 99.7 prints as 99, not 100.
    ListText monsters;
    for (const MonsterObj& monster : battle.getMonsterMgr().getMonsters(side))
        if (monster.hasEntered())
            monsters.add(fmt::format("{}:{:.0f}@{:.0f}", monster.getId(), std::floor(monster.getHp()),
                                     std::floor(monster.getDistance())));

    return fmt::format("hp={} sp={} cost={} grades={} bullets={} traps={} cells={} monsters={}", board.getHp(),
                       board.getSp(), board.getByQXCost(), grades.get(), board.getBulletCount(),
                       board.getCreatureCount(), cells.get(), monsters.get());
}

} // namespace

std::string getStateLine(const BattleManager& battle)
{
    return fmt::format("frame={} round={} seed={} | {} | {}", battle.getFrameCount(), battle.getRoundNum(),
                       battle.getRandom().getSeed().value_or(0), describeBoard(battle, SIDE::FIRST),
                       describeBoard(battle, SIDE::SECOND));
}

std::string getEndLine(const BattleManager& battle)
{
    return fmt::format("end frame={} loser={}", battle.getFrameCount(), battle.getLosingSide().value_or(0));
}

void writeTrace(const MatchFile& match, int every, std::ostream& out)
{
    // The interval is a divisor here and must not be 0.
    const auto battle = BattleManager::create(match.info, match.keyFrames);
    while (replayFrame(*battle, match.maxFrames))
        if (battle->getFrameCount() % every == 0)
            out << getStateLine(*battle) << '\n';
    // With an interval of 500, a match ending at frame 7322 still needs its last state; one ending
    // at 7500 already has it.
    if (battle->getFrameCount() % every != 0)
        out << getStateLine(*battle) << '\n';
    out << getEndLine(*battle) << '\n';
}

} // namespace moru
