/// Decides which of a flood of hits get a number or a burst on the screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace moru {

/// The records since the last flush. The choice favours the newest frames and spreads over many monsters.
template <class Record>
class PendingHits {
public:
    /// The most that one monster gets, in a frame and in a flush.
    static constexpr std::size_t kMaxFrameShow = 4;
    /// From this many on, only a monster that was hit once in its frame gets any more.
    static constexpr std::size_t kMaxTotalShow = 8;

    using ByMonster = std::map<int, std::vector<Record>>;

    struct Choice {
        /// Each monster's records in choosing order; there may be more than kMaxFrameShow.
        ByMonster groups;
        /// The frames that were looked at, newest first.
        std::vector<int> frames;
    };

    void add(int frame, int monsterId, const Record& record)
    {
        _byFrame[frame][monsterId].push_back(record);
        ++_total;
    }

    /// Chooses from the newest `maxFrames` frames that have records, and drops them all.
    Choice flush(std::size_t maxFrames)
    {
        Choice choice;
        std::size_t shown = 0;
        for (const auto& [frame, buckets] : _byFrame) {
            if (choice.frames.size() == maxFrames)
                break;
            choice.frames.push_back(frame);
            for (const auto& [monsterId, bucket] : buckets) {
                const std::size_t turns =
                    _total < kMaxTotalShow ? bucket.size() : std::min(kMaxFrameShow, bucket.size());
                for (std::size_t turn = 0; turn < turns; ++turn)
                    if (++shown < kMaxTotalShow || bucket.size() == 1)
                        choice.groups[monsterId].push_back(bucket[turn]);
            }
        }
        _byFrame.clear();
        _total = 0;
        return choice;
    }

private:
    std::map<int, ByMonster, std::greater<>> _byFrame;
    std::size_t _total = 0;
};

} // namespace moru
