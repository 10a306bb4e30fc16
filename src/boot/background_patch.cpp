/*
 * Runs one update in the background: the constructor starts the flow, and its start callback leads
 * to fetchNext(), which fetches one file at a time until the plan has none pending and then
 * installs. No update, an error, a file that failed too often and a finished install each lead to
 * end().
 */
#include "boot/background_patch.h"

#include "boot/analytics.h"
#include "host/device/sys_strings.h"
#include "tool/event_mgr.h"
#include "tool/language.h"

namespace moru {
namespace {

constexpr int MAX_ATTEMPTS = 10;

} // namespace

BackgroundPatch::BackgroundPatch(UpdateContext& context) : _context(context), _flow(context)
{
    _flow.update({
                     .onUpdateStart = [this](bool needsUpdate) { needsUpdate ? fetchNext() : end(); },
                     .onUpdateError = [this](const std::string& /*message*/) { end(); },
                     .onUpdateFinish = [this] { end(); },
                 },
                 true);
}

void BackgroundPatch::fetchNext(int attempt)
{
    const PatchPlan& plan = _patcher.plan();
    // Taken anew from the plan on each file and each attempt, so the increment in onFetched() only
    // bridges the time until the next call.
    _info = {plan.done(), plan.total()};
    if (plan.pending.empty())
        return _patcher.install([this] { end(); });

    const auto onError = [this, attempt](RequestError /*kind*/, int code) {
        // Attempts count from 1: the tenth failure of a file raises the alert, and a fetched file
        // starts the count again.
        if (attempt < MAX_ATTEMPTS)
            return fetchNext(attempt + 1);
        _context.quitAlert("T_01", T(host::sys_strings("NE_03"), code));
        end();
    };
    _patcher.fetchNext([this] { onFetched(); }, onError);
}

void BackgroundPatch::onFetched()
{
    ++_info->updatedFileNum;
    gEventMgr.trigEvent(gEventConst::UPDATE_PATCH_BACK, false);
    // Rounds down: 2 of 3 files give 66.
    const int percentage = _info->updatedFileNum * 100 / _info->needUpdateFileNum;
    if (const auto milestone = _context.isQQGame() ? _patcher.takeMilestone(percentage) : std::nullopt)
        sendDownloadEvent(_context, "update_patch", *milestone, true);
    fetchNext();
}

/// Records no version: only `install` does, once every file is there.
void BackgroundPatch::end()
{
    _patcher.cleanUp();
    _info.reset();
    gEventMgr.trigEvent(gEventConst::UPDATE_PATCH_BACK, true);
}

} // namespace moru
