/// What the sections of the shop page share: their frame, the grid of tiles and the check before a purchase.
#pragma once

#include "module/network/server_stubs.h"
#include "module/pto_data/page_shop_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/base/base_ui_event_panel.h"
#include "ui/prefab/prefab_shop_item.h"

#include <initializer_list>
#include <optional>

namespace moru {

/// One section of the shop page, drawn from the layout of that name under csb/main_scene/page_shop/.
class ShopSection : public BaseUIEventPanel {
protected:
    explicit ShopSection(std::string_view layout);

    /// Makes the section taller by `d` (shorter when negative). What stands above the area that changed moves with
    /// its top edge; the frame behind stretches.
    void grow(double d, std::initializer_list<host::Node*> above);
};

/// Lays tiles of one kind out three to a row in a panel of the layout, whose size there is the room for one row.
/// Tiles are kept from one drawing to the next.
template <std::derived_from<GoodsTile> Tile>
class TileGrid {
public:
    TileGrid(host::Node& area, double gapY, double insetX);

    /// Draws one tile for each record and returns how much taller the area became.
    double setData(const std::vector<Goods>& records);

    const std::vector<Tile*>& tiles() const { return _tiles; }

private:
    host::Node& _area;
    host::Size _room;
    double _gapY;
    double _insetX;
    /// Fixed by the first tile, so that all look alike.
    std::optional<double> _scale;
    /// As the section counts it: nothing while the area is hidden.
    double _height;
    std::vector<Tile*> _tiles;
};

extern template class TileGrid<ShopItem>;
extern template class TileGrid<ShopItem1>;

/// Draws one market record on each tile, which a tap buys, and returns how much taller the area became.
template <std::derived_from<GoodsTile> Tile>
double sellMarketRecords(TileGrid<Tile>& grid, const std::vector<BoxPriceEntry>& records);

/// Sends the request if the player can pay for the tile's good. A box opens its contents first, with the request
/// behind its button, which checks the cost in its turn.
void tryBuy(const Goods& goods, Callback request);

/// Buys an offer from a detail, which may still be open when the server says that the offer was bought: the request
/// goes while the store still has the offer for sale, and otherwise the log says that `what` is no longer for sale.
template <class Request>
Callback buyWhileForSale(bool (PageShopData::*isForSale)(int) const, Request request, std::string_view what)
{
    return [isForSale, request, what = std::string(what)] {
        if ((page_shop_data().*isForSale)(request.id))
            server().send(request);
        else
            gLogger::info(T("%s %s is no longer for sale", what, request.id));
    };
}

} // namespace moru
