/// The shop: drawing a day's offers, and the requests that buy. Whatever costs money is handed over for nothing.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

std::vector<Offer> drawSpecials(Dice& dice);
Offer drawBundle(Dice& dice);

void handle(Player& player, const pto::rpc_server_market_buy& request);
void handle(Player& player, const pto::rpc_server_market_daily_special_info& request);
void handle(Player& player, const pto::rpc_server_market_daily_special_refresh& request);
void handle(Player& player, const pto::rpc_server_market_daily_special_buy& request);
void handle(Player& player, const pto::rpc_server_market_limit_discount_info& request);
void handle(Player& player, const pto::rpc_server_market_limit_discount_buy& request);
void handle(Player& player, const pto::rpc_server_internal_buy_product& request);
void handle(Player& player, const pto::rpc_server_shop_buy& request);
void handle(Player& player, const pto::rpc_server_pay_create_order& request);

} // namespace moru::devserver
