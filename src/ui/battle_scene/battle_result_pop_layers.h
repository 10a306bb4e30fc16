/// The pop-ups that end a match. Their OK button is the only way back to the main scene, so nothing else closes them.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

/// What a result pop-up cannot read from the match data store.
struct BattleResult {
    /// The round or wave that was reached.
    int roundNum = 0;
    Callback goMainScene;
};

/// Marks the winner, who also gets a second page.
class BattlePvpResultPopLayer final : public BasePopLayer {
public:
    explicit BattlePvpResultPopLayer(BattleResult result);

    static void open(BattleResult result) { openPopUp<BattlePvpResultPopLayer>(std::move(result)); }

private:
    void initView() override;
    void initEvent() override;

    void onOKClick();
    void showDetail();

    BattleResult _result;
    host::Node& _nodeSelf = widget("nodeSelf");
    host::Node& _nodeOpponent = widget("nodeOpponent");
    /// The second page; null for the loser.
    host::Node* _detail = nullptr;
    host::ActionId _slide{};
};

/// Shows how far the two players came, and no winner.
class BattleCooperationResultPopLayer final : public BasePopLayer {
public:
    explicit BattleCooperationResultPopLayer(BattleResult result);

    static void open(BattleResult result) { openPopUp<BattleCooperationResultPopLayer>(std::move(result)); }

private:
    void initView() override;
    void initEvent() override;

    BattleResult _result;
};

namespace battle_result_pop_layer_factory {

using Open = void (*)(BattleResult);

/// The `open` of the pop-up for the current match. An arena match ends like a co-operative one.
Open getResultPopLayer();

} // namespace battle_result_pop_layer_factory
} // namespace moru
