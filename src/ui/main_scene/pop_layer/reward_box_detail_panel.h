/// Shows what a box or a short list of rewards holds, with one button that buys or opens it.
#pragma once

#include "data/box_contents.h"
#include "ui/base/base_pop_layer.h"
#include "ui/base/cost_check.h"

#include <variant>

namespace moru {

class RewardBoxDetail final : public BasePopLayer {
public:
    /// A box key, or the rewards themselves.
    using Content = std::variant<std::string, ItemList>;

    RewardBoxDetail();

    /// A key that is no box opens nothing. `onConfirm` runs only if the player can pay; it may outlive the caller's
    /// row or tile, so it captures values. A purchase for money without one shows its button grey and inert.
    static void open(const Content& content, Cost cost = {}, Callback onConfirm = {});

    void setData(const Content& content, Cost cost, Callback onConfirm);

private:
    void initEvent() override;
    void setBoxIcon(const Content& content);
    void updateButton();
    void updateCells(const BoxContents& lists);
    void confirm();

    host::Node& _pnlInner = widget("pnlInner");
    Button _openButton;
    Cost _cost;
    Callback _onConfirm;
};

} // namespace moru
