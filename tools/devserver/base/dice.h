/// The server's own source of chance. A seed gives the same draws with every standard library.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace moru::devserver {

class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    /// From `low` to `high`, both included.
    int roll(int low, int high) { return low + static_cast<int>(_engine() % static_cast<unsigned>(high - low + 1)); }

    /// The list must not be empty.
    template <class List>
    auto pick(const List& list)
    {
        return list[roll(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Up to `count` different entries, in random order.
    template <class Entry>
    std::vector<Entry> pickSome(std::vector<Entry> list, int count)
    {
        const int size = static_cast<int>(list.size());
        count = std::min(count, size);
        for (int i = 0; i < count; ++i)
            std::swap(list[i], list[roll(i, size - 1)]);
        list.resize(count);
        return list;
    }

private:
    std::mt19937 _engine;
};

} // namespace moru::devserver
