/// What a match is started from: its type, frame settings, seed and the two player records.
#pragma once

#include "battle_logic/battle_const.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace moru {

enum class BATTLE_TYPE { NORMAL = 1, COOPERATION = 2, ARENA = 3 };

/// Nothing for a number that names no battle type.
std::optional<BATTLE_TYPE> toBattleType(std::int64_t number);

struct BattleSettings {
    int logicFPS = 50;
    int oneRoundTime = 120;   ///< Seconds per duel round.
    int keyFrameInterval = 5; ///< Logic frames per key frame.

    /// Seconds per logic frame.
    double logicFrameInterval() const { return 1.0 / logicFPS; }
    double logicFrameIntervalMS() const { return 1000.0 / logicFPS; }
    /// Seconds per key frame.
    double idealServerTimeInterval() const { return logicFrameInterval() * keyFrameInterval; }
    int oneRoundFrameNum() const { return oneRoundTime * logicFPS; }
    /// Table times are milliseconds. The result is not rounded.
    double toFrames(double milliseconds) const { return milliseconds / logicFrameIntervalMS(); }

    bool operator==(const BattleSettings&) const = default;
};

struct PlayerBattleInfo {
    struct BaseInfo {
        std::string name;
        int grade = 1; ///< The player's level.
        int honor = 0;

        bool operator==(const BaseInfo&) const = default;
    };

    struct Config {
        int sp = 0;
        int hp = 0;
        int cost = 0;       ///< Price of the first moru.
        int costDelta = 0;  ///< Added to the price by every purchase.
        int critChance = 0; ///< Per mille.
        int critDamage = 0; ///< Per mille.

        bool operator==(const Config&) const = default;
    };

    struct Ball {
        int qxType = 0;
        int lv = 0;

        bool operator==(const Ball&) const = default;
    };

    int sideIndex = 0; ///< For readers: the simulation goes by the record's place in the list.
    BaseInfo baseInfo;
    Config cfg;
    std::array<Ball, MAX_MORU_TEMPLATE_NUM> balls;

    bool operator==(const PlayerBattleInfo&) const = default;
};

struct BattleInfo {
    BATTLE_TYPE battleType = BATTLE_TYPE::NORMAL;
    BattleSettings settings;
    std::int64_t randomSeed = 67;
    std::array<PlayerBattleInfo, 2> playerInfoList;
    /// The viewer's side. It decides where some effects are drawn and never changes the course of the match.
    int selfIndex = SIDE::FIRST;
};

/// Why no match can be played from this, such as "players[1].balls[0].qxType is 45, expected 1 to 44"; nothing when
/// one can. Whatever comes from a server or a file goes through here first.
std::optional<std::string> findFault(const BattleInfo& info);

} // namespace moru
