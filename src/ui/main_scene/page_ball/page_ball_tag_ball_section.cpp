/*
 * Fits a grid of card tiles to the records a subclass supplies, and resizes the section around it.
 * updateView reuses the tiles at hand, adds missing ones, places them all, drops the surplus and
 * then hands each tile to the subclass for its touches. It runs again on each push of card data.
 * When the number of tiles changes, it announces that, and the list that holds the sections lays
 * itself out anew.
 */
#include "ui/main_scene/page_ball/page_ball_tag_ball_section.h"

#include "host/widget/list_view.h"
#include "module/pto_data/moru_data.h"
#include "ui/prefab/prefab_ball_item.h"

#include <algorithm>

namespace moru {
namespace {

constexpr int topZOrder = 999;

} // namespace

TagBallSection::TagBallSection(std::string_view layout, std::string_view title, host::ListView& list)
    : BaseUIEventPanel("csb/main_scene/page_ball/", layout), _list(&list)
{
    widget<host::Label>("textTitle").setString(title);
    if (auto* detail = dynamic_cast<host::Panel*>(&_pnlDetail))
        detail->setTouchEnabled(false);
    // Measured before the first updateView changes any size; later layouts start from these
    // values.
    _layoutGrid = _pnlDetail.getContentSize();
    _titleY = _spTitle.getPosition().y;
    _headHeight = getContentSize().height - _layoutGrid.height;
    // Only subscribes: records() is pure virtual here, so the first layout has to wait until the
    // object is complete and its owner calls updateView.
    _onCards = moru_data().regPtoCallBack<pto::rpc_client_moru_info>([this] { updateView(); });
}

void TagBallSection::updateView()
{
    if (!_list)
        return;
    const std::vector<MoruClass>& cards = records();
    const int n = static_cast<int>(cards.size());
    const int before = static_cast<int>(_itemList.size());
    const host::Size area = _pnlDetail.getContentSize();
    // New tiles take the scale that fits the grid of the layout: the grid's height changes with its rows.
    const host::Size fit = _layoutGrid;

    double w = 0, h = 0, s = 1;
    double cw = 0, ch = 0;
    for (int i = 1; i <= n; ++i) {
        const bool isNew = i > std::ssize(_itemList);
        if (isNew) {
            auto tile = host::make<BallItem>();
            _pnlDetail.addChild(tile);
            _itemList.push_back(tile);
        }
        BallItem& tile = *_itemList[static_cast<std::size_t>(i - 1)];
        // Tiles added after existing ones keep the size and scale read from the last of those, so
        // the grid stays even.
        if (!isNew || w == 0) {
            const host::Size size = tile.getSize();
            w = size.width;
            h = size.height;
            s = isNew ? std::min(fit.width / w, fit.height / h) : tile.getScale();
        }
        tile.setData(cards[static_cast<std::size_t>(i - 1)]);
        tile.setScale(s);
        if (i == 1) {
            cw = w * s + GAP_X;
            ch = h * s + GAP_Y;
        }
    }

    // Rounds up: 10 cards in 4 columns make (10 + 3) / 4 = 3 rows.
    const int rows = (n + COLUMNS - 1) / COLUMNS;
    for (int i = 1; i <= n; ++i) {
        BallItem& tile = *_itemList[static_cast<std::size_t>(i - 1)];
        if (n < COLUMNS) {
            // Fewer cards than columns are centred in one row: with 3 cards the first stands one
            // pitch left of the middle and the last one pitch right.
            const double pitch = (w + GAP_X) * s;
            tile.setPosition(area.width / 2 - pitch * (n - 1) / 2 + (i - 1) * pitch, ch / 2);
        } else {
            const int row = (i - 1) / COLUMNS;
            const int column = (i - 1) % COLUMNS;
            // Y grows upwards, so the first row gets the highest position. With 3 rows and `ch`
            // 210, card 6 is in row 1, column 1, at y = 1 * 210 + 105 = 315.
            tile.setPosition(column * cw + cw / 2 + MARGIN_LEFT, (rows - 1 - row) * ch + ch / 2);
        }
    }

    // Worked out from the layout rather than from the last height, so that an update that changes nothing, or one
    // after an empty grid, leaves the section as it is.
    const double gridHeight = n > 0 ? rows * ch : 0;
    if (n > 0)
        _pnlDetail.setContentSize({area.width, gridHeight});
    _pnlDetail.setVisible(n > 0);
    _spTitle.setPositionY(_titleY + gridHeight - _layoutGrid.height);
    setContentSize({getContentSize().width, _headHeight + gridHeight});

    while (std::ssize(_itemList) > n) {
        // The subclass must let go of the tile while it still exists.
        unregisterTile(*_itemList.back());
        _itemList.back()->removeFromParent();
        _itemList.pop_back();
    }
    int position = 0;
    for (const auto& tile : _itemList) {
        ++position;
        // Earlier tiles are drawn above later ones.
        tile->setLocalZOrder(topZOrder - position);
        registerTile(*tile, position);
    }
    afterLayout();
    if (n != before)
        moru_data().doPtoCallBack(on_inner_page_update_item{});
}

} // namespace moru
