/// A moru on a board.
#pragma once

#include "battle_node/battle_node.h"
#include "battle_node/kept_effect.h"

namespace moru {

class MoruLayer;
class ShowMoru;

/// Named "moru-SIDE-CELL". Its layer decides what a touch means; the node knows how each stage of a drag looks.
class Moru final : public ObjectNode<MoruObj, MoruView> {
public:
    static constexpr std::string_view NODE_TYPE = "moru";
    static constexpr int NORMAL_Z_ORDER = 1;

    Moru();

    int getPosIndex() const;
    /// Whether dropping this moru on the other does anything.
    bool canOperate(const Moru& other) const;
    /// Not while it pops in, is locked or is on its way back.
    bool canMove() const;
    /// The area grows with the node.
    bool isTouchedAt(host::Vec2 worldPoint) const;

    // The dragged node.

    void pickUp();
    void raise();
    void onClick() const;
    /// Vanishes into the target, and comes back to its cell if the match has not taken it by then.
    void dropOn(const Moru& target);
    void glideBack() { glideBackAfter({}); }
    void snapBack();

    // The other nodes during a drag.

    void setTargeted(bool isTarget);
    void setEnable(bool enable);

    void attack(int index) override;
    void attackBeam(int index, Point from, Point to) override;
    void onStatusChange(int qxType, bool on) override;
    void onConnectCountChange(int count) override;
    void upgrade() override { _upgradeEffNode.play(); }
    void onLock() override;
    void onUnlock() override;
    void afterChangePos() override;
    void cancelTouch() override;
    void cleanNodeSelf() override;

private:
    enum class Motion { None, PoppingIn, MovingBack };

    void reinit() override;
    void onEnter() override;
    void beforeRecycle() override;

    MoruLayer& getLayer() const;
    host::Color getColorGroup() const;
    void scaleTo(double seconds, double scale);
    void glideBackAfter(host::Action first);

    /// Carries all that is visible, so that the far side can be set upright without touching the node's own scale.
    host::Node& _showNode;
    ShowMoru& _ballNode;
    KeptEffect _enterEffNode;
    KeptEffect _upgradeEffNode;
    Motion _motion = Motion::None;
};

} // namespace moru
