/// The small widgets of the arena: the wins and losses of a run, and one moru offered for the arena deck.
#pragma once

#include "ui/prefab/prefab_common_ball.h"

namespace moru {

/// The wins, and a mark for each loss of the three that end a run.
class PrefabArenaInfo final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_arene_info";

    PrefabArenaInfo() : BasePrefab(PREFAB_NAME) {}
    explicit PrefabArenaInfo(int /*index*/) : PrefabArenaInfo() {}

    void setData(int wins, int losses);
    /// From the arena store.
    void updateView();

private:
    host::Label& _textnumWin = widget<host::Label>("textnumWin");
    std::vector<host::Node*> _loseChecks = widgets().numbered("spLoseCheck");
};

/// A moru offered for the next pick, with the shine of its quality. A tap picks it.
class PrefabArenaSelectBall final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_arena_select_ball";

    PrefabArenaSelectBall() : BasePrefab(PREFAB_NAME) {}
    explicit PrefabArenaSelectBall(int /*index*/) : PrefabArenaSelectBall() {}

    void setData(int qxType);
    int getQxType() const { return _ball.getQxType(); }
    host::Size getSize() const override { return _ball.getSize(); }

private:
    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");
    host::Node& _nodeEffTop = widget("nodeEffTop");
    host::Node& _nodeEffUnder = widget("nodeEffUnder");
};

} // namespace moru
