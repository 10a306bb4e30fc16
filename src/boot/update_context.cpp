/*
 * Gives the steps of the update flow shared lookups and a shared way to end. Errors funnel one
 * way: inBackground passes its continuation to guard, guard turns a thrown std::runtime_error into
 * fail, and fail and errorAlert both finish in quitAlert, whose button quits.
 */
#include "boot/update_context.h"

#include "boot/update_url_mgr.h"
#include "host/device/sys_strings.h"
#include "tool/logger.h"
#include "tool/settings.h"

namespace moru {

using host::sys_strings;

UpdateContext::UpdateContext(host::Platform& platform, host::Scheduler& scheduler, PackageInfo package,
                             UpdateShell shell)
    : platform(platform), scheduler(scheduler), shell(std::move(shell)),
      root(platform.getWritablePath(), platform.keyValues(), std::move(package))
{}

std::string UpdateContext::version(VersionKind kind) const
{
    if (kind == VersionKind::PACKAGE_VERSION)
        return root.package().version;
    // gVersion is filled from the server's configuration, so SERVER_VERSION has a meaningful
    // answer only once that has been read into config.
    return kind == VersionKind::UPDATE_VERSION ? root.installedVersion() : config.gVersion;
}

std::string UpdateContext::channelId() const
{
    return settings().gCHANNEL_ID.empty() ? shell.buildChannel : settings().gCHANNEL_ID;
}

void UpdateContext::quitAlert(std::string_view titleKey, std::string message, Continuation beforeQuitting) const
{
    // The handler owns copies of both callbacks and so needs nothing from this object;
    // beforeQuitting may be empty, and calling an empty std::function would throw.
    auto onAnswer = [before = std::move(beforeQuitting), quit = shell.quit](std::size_t /*button*/) {
        if (before)
            before();
        quit();
    };
    platform.alerts().hideActivityIndicator();
    platform.alerts().showAlert({sys_strings(titleKey), std::move(message), {sys_strings("OK")}, std::move(onAnswer)});
}

void UpdateContext::fail(std::string_view reason) const
{
    gLogger::error(reason);
    quitAlert("T_01", sys_strings("T_01"));
}

void UpdateContext::errorAlert(RequestError kind, int code, std::string_view url) const
{
    gLogger::error("get file fail", static_cast<int>(kind), code, url);
    switch (kind) {
    case RequestError::HTTP_CODE_ERROR:
        return quitAlert("T_01", T(sys_strings("NE_02"), code, update_url_mgr::getfilename(url)));
    case RequestError::HTTP_REQ_ERROR:
        return quitAlert("T_01", T(sys_strings("NE_03"), code));
    case RequestError::CONTENT_ERROR:
        return quitAlert("T_01", sys_strings("T_01"));
    }
}

void UpdateContext::guard(const Continuation& step) const
{
    // Catches std::runtime_error and its subclasses only: a std::logic_error or std::bad_alloc
    // passes on to the caller.
    try {
        step();
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

Subscription UpdateContext::inBackground(host::BackgroundTasks::Work work, Continuation then) const
{
    // The handler holds this, so the context has to outlive the pending work.
    return platform.tasks().run(std::move(work), [this, then = std::move(then)](const auto& failure) {
        if (failure)
            fail(*failure);
        else
            guard(then);
    });
}

} // namespace moru
