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

class BattleResultPopLayer : public BasePopLayer {
protected:
    BattleResultPopLayer(const std::string& csbPath, BattleResult result);

    virtual void onOKClick() { _result.goMainScene(); }

    const BattleResult _result;

private:
    void initEvent() override;
    /// The layout's curtain, which hides the field, stays where it is.
    host::Node& animatedNode() override { return widget("rootPanel"); }
};

/// Marks the winner, who also gets a second page.
class BattlePvpResultPopLayer final : public BattleResultPopLayer {
public:
    explicit BattlePvpResultPopLayer(BattleResult result);

    static void open(BattleResult result) { openPopUp<BattlePvpResultPopLayer>(std::move(result)); }

private:
    void initView() override;
    void onOKClick() override;

    void showDetail();

    host::Node& _nodeSelf = widget("nodeSelf");
    host::Node& _nodeOpponent = widget("nodeOpponent");
    /// The second page; null for the loser.
    host::Node* _detail = nullptr;
    host::ActionId _slide{};
};

/// Shows how far the two players came, and no winner.
class BattleCooperationResultPopLayer final : public BattleResultPopLayer {
public:
    explicit BattleCooperationResultPopLayer(BattleResult result);

    static void open(BattleResult result) { openPopUp<BattleCooperationResultPopLayer>(std::move(result)); }

private:
    void initView() override;
};

namespace battle_result_pop_layer_factory {

using Open = void (*)(BattleResult);

/// The `open` of the pop-up for the current match. An arena match ends like a co-operative one.
Open getResultPopLayer();

} // namespace battle_result_pop_layer_factory
} // namespace moru
