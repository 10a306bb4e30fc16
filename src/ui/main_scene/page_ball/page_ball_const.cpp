/*
 * Creates the panel for a section number and works out, on its own copy, the deck that a drop
 * leads to.
 */
#include "ui/main_scene/page_ball/page_ball_const.h"

#include "ui/main_scene/page_ball/page_ball_tag_ball_blank_ball.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_your_ball.h"

#include <algorithm>

namespace moru::page_ball_const {

std::shared_ptr<BaseUIEventPanel> showType(int number, host::ListView& list)
{
    if (number == TAG_BALL_GET_BALL)
        return host::make<TagBallYourBall>(number, list);
    if (number == TAG_BALL_BLANK_BALL)
        return host::make<TagBallBlankBall>(number, list);
    return nullptr;
}

std::vector<int> dropOnDeck(std::vector<int> deck, int slot, int qxType)
{
    if (slot < 1 || slot > std::ssize(deck))
        return deck;
    int& target = deck[static_cast<std::size_t>(slot - 1)];
    if (target == qxType)
        return deck;
    // Runs before the slot is overwritten, while its old type is still there: 7 dropped on slot 1
    // of {3, 5, 7} gives {7, 5, 3}.
    if (const auto other = std::ranges::find(deck, qxType); other != deck.end())
        *other = target;
    target = qxType;
    return deck;
}

} // namespace moru::page_ball_const
