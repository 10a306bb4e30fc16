/// A scrolling row or column of items, each taking up its content size (unscaled, and also while it is hidden).
#pragma once

#include "host/widget/scroll_view.h"

namespace moru::host {

/// Where items sit across the list. The start is the left of a column and the top of a row.
enum class Gravity : std::uint8_t { Start, Center, End };

/// Indexes count from 0. The list sets its items' positions; items far out of view are neither drawn nor touched.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}) : ScrollView(size) {}

    void setItemsMargin(double margin);
    void setPadding(const Insets& padding);
    void setGravity(Gravity gravity);

    template <std::derived_from<Node> N>
    N& pushBackItem(const std::shared_ptr<N>& item)
    {
        insertItem(item, getItemCount());
        return *item;
    }
    /// An index beyond the end appends.
    void insertItem(const NodePtr& item, int index);
    /// An index without an item is ignored, here and below. An item may also leave by `removeFromParent`.
    void removeItem(int index);
    /// The offset is kept as far as the items allow that the list holds at its next frame.
    void removeAllItems();

    int getItemCount() const { return static_cast<int>(getItems().size()); }
    Node* getItem(int index) const;
    std::vector<Node*> getItems() const;

    /// Brings the point `itemAnchor` of the item to the point `positionInView` of the list, both as shares of a size
    /// from the bottom left corner, as far as the content allows. By default the item comes to the list's start.
    void jumpToItem(int index, Vec2 positionInView = {0, 1}, Vec2 itemAnchor = {0, 1});
    void scrollToItem(int index, double seconds, Vec2 positionInView = {0, 1}, Vec2 itemAnchor = {0, 1});

private:
    /// Stands between list and item, so that culling leaves the item's own visibility alone.
    class Cell;

    double arrange() final;
    void reveal(double from, double to) final;

    std::vector<std::shared_ptr<Cell>> _cells;
    double _margin = 0;
    Insets _padding;
    Gravity _gravity = Gravity::Center;
};

} // namespace moru::host
