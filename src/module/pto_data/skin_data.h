/// The battle skins that the player owns, and the one in use.
#pragma once

#include "data/cfg_screen.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class SkinData final : public BasePtoData<pto::rpc_client_fight_skin_info> {
public:
    static constexpr int DEFAULT_SKIN = 0;

    explicit SkinData(pto::HandlerRegistry& handlers);

    static const cfg_skin& getSkinCfg() { return loadCfg<cfg_skin>(); }
    /// Always a key of the skin table.
    int getCurSkinId() const { return _state.current; }
    bool getHasSkin(int id = DEFAULT_SKIN) const;

    void onCleanUp() { _state = {}; }

private:
    pto::rpc_client_fight_skin_info _state;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

SkinData& skin_data();

} // namespace moru
