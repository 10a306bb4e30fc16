/*
 * Steps the battle logic on the server. Each key frame is stored in _keyFrames, the list the
 * battle was created with, and runFrames then advances the battle as far as that list allows. A
 * boss entry halts the run until beginBossStage releases it, and the end of the battle stops it
 * too. The stored key frames, together with the settings, seed and players, also make up the match
 * file.
 */
#include "devserver/battle/match.h"

#include "battle_logic/manager/battle_manager.h"

#include <nlohmann/json.hpp>

namespace moru::devserver {
namespace {

using Json = nlohmann::ordered_json;

Json toJson(const PlayerBattleInfo& player)
{
    Json balls;
    for (const PlayerBattleInfo::Ball& ball : player.balls)
        balls.push_back({{"qxType", ball.qxType}, {"lv", ball.lv}});
    const auto& [name, grade, honor] = player.baseInfo;
    const PlayerBattleInfo::Config& cfg = player.cfg;
    return {{"baseInfo", {{"name", name}, {"grade", grade}, {"honor", honor}}},
            {"cfg",
             {{"sp", cfg.sp},
              {"hp", cfg.hp},
              {"cost", cfg.cost},
              {"costDelta", cfg.costDelta},
              {"critChance", cfg.critChance},
              {"critDamage", cfg.critDamage}}},
            {"balls", balls}};
}

Json toJson(const KeyFrameList& keyFrames)
{
    Json list = Json::array();
    for (int number = 1; number <= keyFrames.keyFrameCount(); ++number) {
        Json commands;
        for (const BattleCommand& command : *keyFrames.find(number))
            commands.push_back(command.pack());
        // Without commands the value is still null, which counts as empty, so quiet key frames are
        // left out and the numbers in the list may jump, say from 3 to 7.
        if (!commands.empty())
            list.push_back({{"keyFrameNum", number}, {"commands", commands}});
    }
    return list;
}

} // namespace

Match::Match(const BattleInfo& info) : _battle(BattleManager::create(info, _keyFrames))
{
    // Key frame 0 carries no commands and is set before the first round begins; toJson leaves it
    // out by counting from 1.
    _keyFrames.set(0, {});
    _battle->onNewRound();
}

Match::~Match() = default;

void Match::addKeyFrame(const std::vector<int>& commands)
{
    _keyFrames.append(parseCommands(commands));
    runFrames();
}

void Match::beginBossStage()
{
    // Has to come first: while the battle still waits at the boss entry, runFrames stops at once.
    _battle->realEnterBossStage();
    runFrames();
}

void Match::runFrames()
{
    // With an interval of 10 and three key frames, the loop goes on while the frame count is at
    // most 30. Frames held up by a boss entry are caught up later, since the next call starts from
    // the battle's own count.
    const int lastFrame = keyFrameCount() * info().settings.keyFrameInterval;
    while (_battle->getFrameCount() <= lastFrame && !isAtBossEntry() && !_battle->isBattleOver())
        _battle->onPerFrame();
}

const BattleInfo& Match::info() const
{
    return _battle->getInfo();
}

int Match::round() const
{
    return _battle->getRoundNum();
}

bool Match::isAtBossEntry() const
{
    return _battle->isWaitingForBossStage();
}

std::optional<int> Match::loser() const
{
    return _battle->getLosingSide();
}

const PlayerObj& Match::board(int side) const
{
    return _battle->getBoard(side);
}

std::string Match::toMatchFile() const
{
    const BattleSettings& settings = info().settings;
    const Json file{{"battleType", static_cast<int>(info().battleType)},
                    {"settings",
                     {{"logicFPS", settings.logicFPS},
                      {"oneRoundTime", settings.oneRoundTime},
                      {"keyFrameInterval", settings.keyFrameInterval}}},
                    {"seed", info().randomSeed},
                    {"players", Json::array({toJson(info().playerInfoList[0]), toJson(info().playerInfoList[1])})},
                    {"keyFrames", toJson(_keyFrames)},
                    {"maxFrames", std::max(1, _battle->getFrameCount())}};
    // A name is whatever bytes a client sent.
    return file.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace moru::devserver
