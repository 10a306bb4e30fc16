/// The numbers of the collection's sections, and the deck edit that a drop of a moru on a deck slot makes.
#pragma once

#include <memory>
#include <vector>

namespace moru {

class BaseUIEventPanel;

namespace host {
class ListView;
}

namespace page_ball_const {

inline constexpr int TAG_BALL_GET_BALL = 1;
inline constexpr int TAG_BALL_BLANK_BALL = 2;

/// The section of that number, for the list that holds it; null for another number.
std::shared_ptr<BaseUIEventPanel> showType(int number, host::ListView& list);

/// The deck after `qxType` has been dropped on `slot` (from 1): a type that stands elsewhere in the deck swaps places
/// with the one on the slot, any other replaces it. A slot outside the deck changes nothing.
std::vector<int> dropOnDeck(std::vector<int> deck, int slot, int qxType);

} // namespace page_ball_const
} // namespace moru
