/*
 * Lays items out in a row or column and scrolls to them by index. Each item sits in a cell of its
 * own, which carries its extent along the list and is what culling hides. An item can leave its
 * cell at any time, so arrange first drops empty cells and then places the rest; code that uses an
 * index on the cells must call it before.
 */
#include "host/widget/list_view.h"

#include <algorithm>

namespace moru::host {

namespace {

/// Badges and bubbles stick out of their rows, and must not vanish while they are still in view.
constexpr double OVERHANG = 240;

double shareOf(Gravity gravity)
{
    return gravity == Gravity::Start ? 0 : gravity == Gravity::Center ? 0.5 : 1;
}

} // namespace

class ListView::Cell final : public Node {
public:
    Node* item() const { return getChildren().empty() ? nullptr : getChildren().front().get(); }

    double start = 0;
    double end = 0;
};

void ListView::setItemsMargin(double margin)
{
    _margin = margin;
    doLayout();
}

void ListView::setPadding(const Insets& padding)
{
    _padding = padding;
    doLayout();
}

void ListView::setGravity(Gravity gravity)
{
    _gravity = gravity;
    doLayout();
}

void ListView::insertItem(const NodePtr& item, int index)
{
    // If the item was already in this list, its old cell is dropped before the index is applied.
    item->removeFromParent();
    arrange();
    const auto cell = make<Cell>();
    cell->addChild(item);
    _cells.insert(_cells.begin() + std::clamp(index, 0, static_cast<int>(_cells.size())), cell);
    // Only placed, not yet measured against the view: a list that is being refilled keeps its offset.
    const double length = arrange();
    inner().addChild(cell);
    if (length - along(getContentSize()) > getMaxScrollOffset())
        doLayout();
}

void ListView::removeItem(int index)
{
    if (Node* item = getItem(index)) {
        item->removeFromParent();
        doLayout();
    }
}

void ListView::removeAllItems()
{
    // The emptied cells stay until the next arrange.
    for (Node* item : getItems())
        item->removeFromParent();
}

Node* ListView::getItem(int index) const
{
    const auto items = getItems();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

std::vector<Node*> ListView::getItems() const
{
    std::vector<Node*> items;
    for (const auto& cell : _cells)
        if (Node* item = cell->item())
            items.push_back(item);
    return items;
}

void ListView::jumpToItem(int index, Vec2 positionInView, Vec2 itemAnchor)
{
    scrollToItem(index, 0, positionInView, itemAnchor);
}

void ListView::scrollToItem(int index, double seconds, Vec2 positionInView, Vec2 itemAnchor)
{
    arrange();
    if (!getItem(index))
        return;
    // Offsets grow downwards in a column while y grows upwards, hence the flip. For an item from
    // 300 to 400 in a view of 200, centre to centre gives 350 - 100 = 250.
    const auto fromStart = [this](Vec2 point) { return isVertical() ? 1 - point.y : point.x; };
    const double point = mix(_cells[index]->start, _cells[index]->end, fromStart(itemAnchor));
    scrollToOffset(point - along(getContentSize()) * fromStart(positionInView), seconds);
}

double ListView::arrange()
{
    std::erase_if(_cells, [](const auto& cell) {
        if (cell->item())
            return false;
        cell->removeFromParent();
        return true;
    });

    const Size room(getContentSize().width - _padding.left - _padding.right,
                    getContentSize().height - _padding.top - _padding.bottom);
    double next = isVertical() ? _padding.top : _padding.left;
    for (const auto& cell : _cells) {
        Node& item = *cell->item();
        const Size size = item.getContentSize();
        const Vec2 topLeft = isVertical() ? Vec2(_padding.left + (room.width - size.width) * shareOf(_gravity), -next)
                                          : Vec2(next, -_padding.top - (room.height - size.height) * shareOf(_gravity));
        cell->setPosition(topLeft.x, topLeft.y - size.height);
        // Cancels the item's anchor, so its bottom left corner falls on the cell's origin.
        item.setPosition(size.width * item.getAnchorPoint().x, size.height * item.getAnchorPoint().y);
        cell->start = next;
        cell->end = next + along(size);
        next = cell->end + _margin;
    }
    // No margin follows the last item: two items of 40 with padding 10 and margin 5 end at 50 and
    // 95, which makes 105.
    return _cells.empty() ? 0 : _cells.back()->end + (isVertical() ? _padding.bottom : _padding.right);
}

void ListView::reveal(double from, double to)
{
    // With the view starting at 1000, a cell that ends at 800 still shows, and one that ends at
    // 700 does not.
    for (const auto& cell : _cells)
        cell->setVisible(!isClippingEnabled() || (cell->end + OVERHANG > from && cell->start - OVERHANG < to));
}

} // namespace moru::host
