/// Patches while the game runs: no screen, ten attempts a file, and progress on the event bus (UPDATE_PATCH_BACK).
#pragma once

#include "boot/update_flow.h"

namespace moru {

struct UpdateBackInfo {
    int updatedFileNum = 0;
    int needUpdateFileNum = 0;
};

class BackgroundPatch {
public:
    /// Starts at once, and runs once.
    explicit BackgroundPatch(UpdateContext& context);

    /// Nothing unless files are being fetched.
    const std::optional<UpdateBackInfo>& updateBackInfo() const { return _info; }

private:
    void fetchNext(int attempt = 1);
    void onFetched();
    void end();

    UpdateContext& _context;
    UpdateFlow _flow;
    Patcher& _patcher = _flow.patcher();
    std::optional<UpdateBackInfo> _info;
};

} // namespace moru
