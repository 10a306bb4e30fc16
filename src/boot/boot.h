/// The parts of the update flow that last as long as the application.
#pragma once

#include "boot/file_refresher.h"
#include "boot/update_flow.h"

namespace moru {

struct Boot {
    Boot(host::Platform& platform, host::Scheduler& scheduler, PackageInfo package, UpdateShell shell)
        : context(platform, scheduler, std::move(package), std::move(shell))
    {}

    UpdateContext context;
    UpdateMgr updatemgr{context};
    UpdateFlow flow{context};
    PatchRepair repair{context};
};

} // namespace moru
