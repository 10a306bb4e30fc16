/// The lockstep's input: player commands, their packed form, and the key frames that carry them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace moru {

/// A peer can pack any digit here; the ones without a rule do nothing. EMOJI is never sent.
enum class CMD_ACTION { NONE = 0, MOVE = 1, BUY = 2, UPGRADE = 3, EMOJI = 4 };

inline constexpr int SIDE_INDEX_MASK = 1000000;
inline constexpr int ACTION_MASK = 100000;
inline constexpr int INDEX_MASK = 10000;
inline constexpr int POS_MASK = 100;

/// One player action.
struct BattleCommand {
    int sideIndex = 0;
    CMD_ACTION action = CMD_ACTION::NONE;
    int index = 0; ///< The deck slot of an upgrade.
    int fromPosIndex = 0;
    int toPosIndex = 0;

    static constexpr BattleCommand buy(int side) { return {side, CMD_ACTION::BUY}; }
    static constexpr BattleCommand move(int side, int from, int to) { return {side, CMD_ACTION::MOVE, 0, from, to}; }
    static constexpr BattleCommand upgrade(int side, int slot) { return {side, CMD_ACTION::UPGRADE, slot}; }

    /// The entry packed as 0, which ends its key frame.
    constexpr bool isNothing() const { return *this == BattleCommand{}; }

    constexpr std::int64_t pack() const
    {
        const int belowSide =
            static_cast<int>(action) * ACTION_MASK + index * INDEX_MASK + fromPosIndex * POS_MASK + toPosIndex;
        return std::int64_t{sideIndex} * SIDE_INDEX_MASK + belowSide;
    }

    constexpr bool operator==(const BattleCommand&) const = default;
};

using CommandList = std::vector<BattleCommand>;

/// Accepts any number: one that no sender would pack names a side without a board, or an action without a rule.
BattleCommand parseOneCommand(std::int64_t packed);

template <typename Integers>
CommandList parseCommands(const Integers& packedList)
{
    CommandList commands;
    commands.reserve(packedList.size());
    for (const auto packed : packedList)
        commands.push_back(parseOneCommand(packed));
    return commands;
}

struct Lateness {
    int late = 0;   ///< Key frames held beyond the one needed next; below 0 the match has to wait.
    int toNext = 0; ///< Logic frames left until the next key frame.

    bool operator==(const Lateness&) const = default;
};

/// The key frames of a match as far as they are known. Key frame k is applied at logic frame k * keyFrameInterval.
/// Whoever feeds the match owns the list and may add to it between two frames; the battle manager only reads it.
class KeyFrameList {
public:
    /// Stores the next key frame received; the first is number 1.
    void append(CommandList commands);
    /// Stores one under its number without counting it as received: the empty key frame 0 that a live match needs
    /// before it starts, or those of a recorded match.
    void set(int keyFrameNum, CommandList commands);

    int keyFrameCount() const { return _keyFrameCount; }

    /// Null while that key frame has not arrived.
    const CommandList* find(int keyFrameNum) const;
    const CommandList* getKeyFrameCommands(int frame, int keyFrameInterval) const;
    Lateness getLateKeyFrameCount(int frame, int keyFrameInterval) const;

private:
    std::map<int, CommandList> _commandList;
    int _keyFrameCount = 0;
};

constexpr bool isKeyFrame(int frame, int keyFrameInterval)
{
    return frame % keyFrameInterval == 0;
}

} // namespace moru
