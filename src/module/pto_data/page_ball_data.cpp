/*
 * Keeps the decks last sent, checked and cut to DECK_COUNT, with the index of the one in use. A
 * message replaces the whole state and announces it, while setCurSelectUsing moves only the index
 * and leaves the announcing to its caller.
 */
#include "module/pto_data/page_ball_data.h"

#include "battle_logic/battle_const.h"
#include "module/network/checks.h"
#include "module/network/handler_registry.h"

#include <algorithm>

namespace moru {

PageBallData::PageBallData(pto::HandlerRegistry& handlers)
{
    handlers.add(*this, &PageBallData::rpc_client_moru_deck);
}

void PageBallData::setCurSelectUsing(int index)
{
    if (index >= 1 && index <= DECK_COUNT)
        _state.currentIndex = index;
}

const pto::Deck* PageBallData::getCurDeck() const
{
    return _state.currentIndex <= std::ssize(_state.decks) ? &_state.decks[toIndex(_state.currentIndex)] : nullptr;
}

void PageBallData::rpc_client_moru_deck(const pto::rpc_client_moru_deck& message)
{
    const int deckCount = static_cast<int>(message.decks.size());
    // The index must fall among the decks that are kept: with five sent, 4 is out of range.
    // Without decks the upper bound is still 1, so index 1 passes with an empty list.
    pto::requireRange("deck index", message.currentIndex, 1, std::clamp(deckCount, 1, DECK_COUNT));
    for (const pto::Deck& deck : message.decks) {
        pto::requireRange("deck size", std::ssize(deck.ballList), MAX_MORU_TEMPLATE_NUM, MAX_MORU_TEMPLATE_NUM);
        std::ranges::for_each(deck.ballList, pto::requireType);
    }
    _state = message;
    keepAtMost(_state.decks, DECK_COUNT, "decks");
    announce();
}

} // namespace moru
