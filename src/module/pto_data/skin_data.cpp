/*
 * The server's skin message is checked, trimmed to the size of the table and kept in _state, which
 * the getters read.
 */
#include "module/pto_data/skin_data.h"

#include "module/network/handler_registry.h"
#include "tool/language.h"

#include <algorithm>

namespace moru {

SkinData::SkinData(pto::HandlerRegistry& handlers)
{
    mirror(
        handlers, _state,
        [](const pto::rpc_client_fight_skin_info& message) {
            // Refusing an unknown skin here is what lets getCurSkinId() promise a key of the
            // table.
            if (!getSkinCfg().find(message.current))
                throw pto::ProtocolError(T("skin %d is unknown", message.current));
        },
        // No player owns more skins than the table has.
        [](pto::rpc_client_fight_skin_info& kept) { keepAtMost(kept.ids, getSkinCfg().size(), "owned skins"); });
}

bool SkinData::getHasSkin(int id) const
{
    // The default skin counts as owned even while ids is empty, as it is after onCleanUp().
    return id == DEFAULT_SKIN || std::ranges::count(_state.ids, id) > 0;
}

} // namespace moru
