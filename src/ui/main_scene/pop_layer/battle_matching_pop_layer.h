/// The pop-ups that the player waits in while the server looks for an opponent or a partner.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

/// Has a turning "imgWaiting", and stays open when tapped outside.
class WaitingPopLayer : public BasePopLayer {
protected:
    explicit WaitingPopLayer(std::string csbPath);
};

/// Closes on the server's word alone, or goes with the scene when the match starts.
class BattleMatchingPopLayer final : public WaitingPopLayer {
public:
    explicit BattleMatchingPopLayer(Callback openCB);

    /// The action asks for the match, once the pop-up has finished opening.
    static void open(Callback action) { openPopUp<BattleMatchingPopLayer>(std::move(action)); }

private:
    void initEvent() override;
    void regEvent() override;
    void onOpened() override { _openCB(); }

    Callback _openCB;
    /// The server has confirmed the search, so there is something to cancel.
    bool _isMatching = false;
};

/// The smallest example of a pop-up: it cancels the search and closes. No screen opens it.
class DemoPopLayer final : public BasePopLayer {
public:
    DemoPopLayer();

    static void open() { openPopUp<DemoPopLayer>(); }
};

} // namespace moru
