/// The player's decks and which of them is in use.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class PageBallData final : public BasePtoData<pto::rpc_client_moru_deck> {
public:
    static constexpr int DECK_COUNT = 3;

    explicit PageBallData(pto::HandlerRegistry& handlers);

    /// Empty before the first message. Every deck has five valid moru types.
    const std::vector<pto::Deck>& getUsingMorulist() const { return _state.decks; }
    /// From 1.
    int getCurSelectUsing() const { return _state.currentIndex; }
    /// Changes only this client's view. An index that is no deck tab is ignored.
    void setCurSelectUsing(int index);
    /// The deck in use, or null when there is none.
    const pto::Deck* getCurDeck() const;

    /// Makes the deck views draw again.
    void announce() const { doPtoCallBack(_state); }
    void cleanUp() { _state = {}; }

private:
    void rpc_client_moru_deck(const pto::rpc_client_moru_deck& message);

    pto::rpc_client_moru_deck _state;
    Subscription _onReenter = onReenterGame([this] { cleanUp(); });
};

PageBallData& page_ball_data();

} // namespace moru
