/*
 * Sends its request from the constructor, so each pop-up built costs one message.
 */
#include "ui/main_scene/pop_layer/shop_sec_sure_pop_layer.h"

#include "module/network/server_stubs.h"

namespace moru {

ShopSecSurePopLayer::ShopSecSurePopLayer() : BasePopLayer({.csbPath = "csb/view_node/view_shop.csb"})
{
    server().send(pto::rpc_server_battle_report_list{0});
}

} // namespace moru
