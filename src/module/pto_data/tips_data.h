/// The counts that red-dot badges show, by badge key.
#pragma once

#include "module/pto_data/base_pto_data.h"

#include <map>
#include <string>

namespace moru {

// Keeps one count per badge key in memory and drops them all when the game is entered again.
// Setting a key replaces its count, and a key that was never set reads 0 without being added.
class TipsData final : public BasePtoData<> {
public:
    static constexpr auto MISSION = "mission";

    void setTipsValueByTipsKey(const std::string& key, int count) { _counts[key] = count; }
    int getTipsValueByTipsKey(const std::string& key) const { return _counts.contains(key) ? _counts.at(key) : 0; }
    void onCleanUp() { _counts.clear(); }

private:
    std::map<std::string, int> _counts;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

TipsData& tips_data();

} // namespace moru
