/*
 * Unpacks player commands from single numbers and keeps them by key frame, so that a match can ask
 * what to apply at a frame and whether it must wait.
 */
#include "battle_logic/battle_command.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace moru {

// 2100314 is side 2, action 1, index 0, from cell 3 to cell 14.
BattleCommand parseOneCommand(std::int64_t packed)
{
    std::int64_t side = packed / SIDE_INDEX_MASK;
    auto rest = static_cast<int>(packed % SIDE_INDEX_MASK);
    // Division rounds towards zero, so a negative number is moved down a side to keep the other
    // fields from going negative: -1 becomes side -1 with rest 999999.
    if (rest < 0) {
        --side;
        rest += SIDE_INDEX_MASK;
    }
    // Clamped, not cut, so that a huge number cannot wrap around to a real side.
    using Limits = std::numeric_limits<int>;
    return {
        .sideIndex = static_cast<int>(std::clamp<std::int64_t>(side, Limits::min(), Limits::max())),
        .action = static_cast<CMD_ACTION>(rest / ACTION_MASK),
        .index = rest % ACTION_MASK / INDEX_MASK,
        .fromPosIndex = rest % INDEX_MASK / POS_MASK,
        .toPosIndex = rest % POS_MASK,
    };
}

void KeyFrameList::append(CommandList commands)
{
    set(++_keyFrameCount, std::move(commands));
}

void KeyFrameList::set(int keyFrameNum, CommandList commands)
{
    _commandList.insert_or_assign(keyFrameNum, std::move(commands));
}

const CommandList* KeyFrameList::find(int keyFrameNum) const
{
    const auto found = _commandList.find(keyFrameNum);
    return found == _commandList.end() ? nullptr : &found->second;
}

const CommandList* KeyFrameList::getKeyFrameCommands(int frame, int keyFrameInterval) const
{
    // Null means either a frame between key frames or a key frame not yet stored.
    return isKeyFrame(frame, keyFrameInterval) ? find(frame / keyFrameInterval) : nullptr;
}

Lateness KeyFrameList::getLateKeyFrameCount(int frame, int keyFrameInterval) const
{
    // At frame 25 with interval 10, key frame 3 is needed next: 4 received give late 1 and toNext
    // 5.
    const int sinceKeyFrame = frame % keyFrameInterval;
    const int needed = frame / keyFrameInterval + (sinceKeyFrame > 0 ? 1 : 0);
    return {.late = _keyFrameCount - needed, .toNext = keyFrameInterval - sinceKeyFrame};
}

} // namespace moru
