/*
 * Gives the shop's sections a frame that can change height, a grid that reuses its tiles, and one
 * way to check a purchase. A grid lays out its records and returns the change in its height, which
 * the section passes to grow to move its other parts and stretch its background. A tap on a tile
 * leads to tryBuy, which opens a box's detail, reports a shortage or runs the request. Handlers
 * refer to tiles by position, so they are set after the grid has been drawn.
 */
#include "ui/main_scene/page_shop/page_shop_section.h"

#include "host/widget/panel.h"
#include "module/network/server_stubs.h"
#include "tool/language.h"
#include "ui/base/cost_check.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

#include <cmath>

namespace moru {
namespace {

constexpr int perRow = 3;
/// Earlier tiles are drawn over later ones, so that a badge that overhangs stays on top.
constexpr int firstTileZ = 999;

} // namespace

ShopSection::ShopSection(std::string_view layout) : BaseUIEventPanel(gResPathTool::csb_main_scene_page_shop_ui, layout)
{
    setName(std::string(layout));
    // A drag that starts on a section scrolls the list.
    if (auto* panel = dynamic_cast<host::Panel*>(&widgets().root()))
        panel->setTouchEnabled(false);
}

void ShopSection::grow(double d, std::initializer_list<host::Node*> above)
{
    if (d == 0)
        return;
    const host::Size size = getContentSize();
    setContentSize({size.width, size.height + d});
    for (host::Node* node : above)
        node->setPositionY(node->getPosition().y + d);
    if (auto* frame = widgets().find("imgBg")) {
        const host::Size frameSize = frame->getContentSize();
        frame->setContentSize({frameSize.width, frameSize.height + d});
        // Moving by the anchor's share keeps the lower edge in place: with d = 100 and an anchor
        // of 0.5 the frame moves up 50, and its lower half reaches 50 further down from there.
        frame->setPositionY(frame->getPosition().y + d * frame->getAnchorPoint().y);
    }
}

// The size of the area is taken once, before any drawing changes it, and _height starts from it.
// The first growth is thus measured against the layout.
template <std::derived_from<GoodsTile> Tile>
TileGrid<Tile>::TileGrid(host::Node& area, double gapY, double insetX)
    : _area(area), _room(area.getContentSize()), _gapY(gapY), _insetX(insetX), _height(_room.height)
{}

// Matches the number of tiles to the records, then places them from the top row down. With a room
// 200 high, tiles that fill it and a gap of 10, four records need two rows, so the height becomes
// 420 and 220 is returned. An empty list after that returns -420.
template <std::derived_from<GoodsTile> Tile>
double TileGrid<Tile>::setData(const std::vector<Goods>& records)
{
    const auto n = static_cast<int>(records.size());
    while (std::ssize(_tiles) > n) {
        _tiles.back()->removeFromParent();
        _tiles.pop_back();
    }
    while (std::ssize(_tiles) < n) {
        // The first tile gets z 998, the next 997 and so on. Tiles are added and removed only at
        // the end, so the order holds through redraws.
        auto& tile = _area.addChild(host::make<Tile>(), firstTileZ - static_cast<int>(_tiles.size()) - 1);
        // The largest scale at which one tile fits the room in both directions: a tile of 250 by
        // 250 in a room of 600 by 200 gets min(2.4, 0.8) = 0.8.
        if (!_scale) {
            const host::Size size = tile.getSize();
            _scale = std::min(_room.width / size.width, _room.height / size.height);
        }
        tile.setScale(*_scale);
        _tiles.push_back(&tile);
    }

    const double before = _height;
    // Must come before the layout below, which reads the first tile.
    if (n == 0) {
        _area.setVisible(false);
        _height = 0;
        return _height - before;
    }
    const host::Size tileSize = _tiles.front()->getSize();
    const double cellWidth = tileSize.width * *_scale;
    const double cellHeight = tileSize.height * *_scale + _gapY;
    // Rounds up: 3 records take one row, 4 take two.
    const int rows = (n + perRow - 1) / perRow;
    for (int i = 1; i <= n; ++i) {
        Tile& tile = *_tiles[i - 1];
        tile.setData(records[i - 1]);
        const int row = (i - 1) / perRow + 1;
        const int column = (i - 1) % perRow;
        // Heights count from the bottom of the area, so row 1 gets the largest: with three rows
        // its centre is at 2.5 cells and that of row 3 at 0.5.
        const double y = (rows - row) * cellHeight + cellHeight / 2;
        // A list shorter than one row is centred and ignores the inset: two tiles stand half a
        // cell left and right of the middle. Otherwise columns fill from the left, and an
        // incomplete last row stays left-aligned.
        const double x = n < perRow ? _room.width / 2 + (i - (n + 1) / 2.0) * cellWidth
                                    : column * cellWidth + cellWidth / 2 + _insetX;
        tile.setPosition(x, y);
    }
    _height = rows * cellHeight;
    _area.setContentSize({_room.width, _height});
    _area.setVisible(true);
    return _height - before;
}

// The template's members are defined in this source only, so a grid of another tile type needs its
// own line here and in the header, or it will not link.
template class TileGrid<ShopItem>;
template class TileGrid<ShopItem1>;

template <std::derived_from<GoodsTile> Tile>
double sellMarketRecords(TileGrid<Tile>& grid, const std::vector<BoxPriceEntry>& records)
{
    std::vector<Goods> goods;
    goods.reserve(records.size());
    for (const BoxPriceEntry& entry : records)
        goods.push_back({.key = entry.key, .num = entry.num, .costKey = entry.costKey, .costNum = entry.costNum});
    // Drawn before the loop below, which relies on there being one tile for each record.
    const double growth = grid.setData(goods);

    for (std::size_t i = 0; i < records.size(); ++i) {
        Tile& tile = *grid.tiles()[i];
        tile.setOnClick([&tile, type = records[i].type, pid = records[i].pid] {
            tryBuy(tile.data(), [type, pid] { server().send(pto::rpc_server_market_buy{type, pid, 1, 0}); });
        });
    }
    return growth;
}

template double sellMarketRecords(TileGrid<ShopItem>&, const std::vector<BoxPriceEntry>&);
template double sellMarketRecords(TileGrid<ShopItem1>&, const std::vector<BoxPriceEntry>&);

void tryBuy(const Goods& goods, Callback request)
{
    // Comes before the price checks, so even a free box shows its contents first.
    if (item_key::isBoxReward(goods.key)) {
        RewardBoxDetail::open(goods.key, {.key = goods.costKey, .num = goods.costNum}, std::move(request));
        return;
    }
    // A free good needs no currency, so its costKey is not looked at.
    if (goods.costNum <= 0) {
        request();
        return;
    }
    // Only these two are sold from a tile; a good priced in anything else cannot be bought there.
    if (goods.costKey != item_key::GOLD && goods.costKey != item_key::DIAMOND) {
        showShortage(goods.costKey);
        return;
    }
    if (checkCost({.key = goods.costKey, .num = goods.costNum}))
        request();
}

} // namespace moru
