/*
 * Looks up how much the player has of what a cost asks for and opens the shortage dialog when that
 * is too little. checkCost takes the count given with the cost, or else the profile's.
 */
#include "ui/base/cost_check.h"

#include "module/user/user.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/tool/item_tool.h"

namespace moru {
namespace {

int ownedOf(const Cost& cost)
{
    if (cost.owned)
        return *cost.owned;
    return item_key::isCurrency(cost.key) || cost.key == item_key::HONOR ? gUser().getProp(cost.key) : 0;
}

std::string nameOf(std::string_view costKey)
{
    if (costKey == cost_key::WIN_NUM)
        return T("胜场");
    if (costKey == cost_key::QX_CARD_NUM)
        return T("摩露数量");
    return gItemTool::getItemInfo(costKey).name;
}

} // namespace

bool checkCost(const Cost& cost)
{
    // Having exactly the cost is enough: 100 against 100 passes, 101 opens the dialog.
    if (cost.num <= 0 || cost.key == cost_key::MONEY || cost.num <= ownedOf(cost))
        return true;
    showShortage(cost.key);
    return false;
}

void showShortage(std::string_view costKey)
{
    CommonMessagePopLayer::open(T("您的%s不足!", nameOf(costKey)));
}

} // namespace moru
