#include "boot/update_flow.h"

#include "boot/update_url_mgr.h"
#include "boot/version.h"
#include "host/device/sys_strings.h"
#include "tool/json_view.h"
#include "tool/logger.h"
#include "tool/settings.h"

namespace moru {
namespace {

using host::sys_strings;

bool isDevelopmentArea()
{
    return settings().gArea == "dev" || settings().gArea == "yebdev";
}

bool hasServerVersion(const UpdateContext& context)
{
    using enum VersionKind;
    return compareVersion(context.version(UPDATE_VERSION), context.version(SERVER_VERSION)) == 0;
}

} // namespace

UpdateFlow::UpdateFlow(UpdateContext& context)
    : _context(context), _http(context), _patcher(context), _extendZip(context)
{}

void UpdateFlow::getServerConfig(const Continuation& cont)
{
    if (settings().SERVER_CONFIG_URL.empty())
        gLogger::error("SERVER_CONFIG_URL is empty, so there is no update server to ask");
    const auto url = update_url_mgr::getConfigURL(_context.channelId(), _context.platform.device().time());
    _http.getConfigData(url, [this, cont](const JsonView& json) {
        ServerConfig& config = _context.config = ServerConfig::read(json);
        if (config.gVerifyVersion == _context.platform.device().VekGetAppVersion())
            config.enterReviewMode(_context.shell.buildChannel, _context.version(VersionKind::UPDATE_VERSION));
        settings().gPayServer = config.gPayServer;
        cont();
    });
}

void UpdateFlow::checkIsMaintenanceAndVersion(const Continuation& cont)
{
    getServerConfig([this, cont] {
        if (_context.config.isMaintenance)
            _context.quitAlert("T_03", sys_strings("M_02"));
        else if (settings().isQQGameFirstRun || hasServerVersion(_context))
            cont();
        else
            _context.quitAlert("T_02", sys_strings("M_03"));
    });
}

void UpdateFlow::update(UpdateCallbacks callbacks, bool inBackground)
{
    _callbacks = std::move(callbacks);
    _inBackground = inBackground;
    _context.guard([this] { settings().SERVER_CONFIG_URL.empty() ? _callbacks.onUpdateFinish() : checkVersion(); });
}

void UpdateFlow::checkPackage(const Continuation& then)
{
    _context.guard([&] { settings().SERVER_CONFIG_URL.empty() ? then() : discardOutdatedFolder(then); });
}

void UpdateFlow::checkVersion()
{
    discardOutdatedFolder([this] { getServerConfig([this] { decide(); }); });
}

void UpdateFlow::discardOutdatedFolder(const Continuation& then)
{
    _context.root.checkFolders();
    // The table is as large as the server made it, so it is read off the main thread, and once a start: the later
    // checks and the plan take the copy that the folder keeps.
    const auto reading = std::make_shared<TableReading>(TableReading{.table = _context.root.keptTable()});
    auto work = [reading, &root = _context.root](const std::stop_token& stop) {
        if (!reading->table)
            *reading = root.readInstalledTable(stop);
    };
    _folderCheck = _context.inBackground(std::move(work), [this, reading, then] {
        _context.root.keepTable(reading->table);
        // Stopped first, so that what the discard sets aside is left to the deletion that starts next.
        _deletion.reset();
        _context.root.discardIfOutdated(reading->isDamaged);
        deleteDiscarded();
        // The last copy when the table went with the folder.
        letGo(std::move(reading->table));
        then();
    });
}

/// The largest table takes tens of megabytes, and giving them back would hold a frame, so a copy that may be the last
/// goes with work off the main thread.
void UpdateFlow::letGo(std::shared_ptr<const FileTable> table)
{
    if (table)
        _tableRelease = _context.inBackground([table = std::move(table)](const std::stop_token& /*stop*/) {}, [] {});
}

/// The decisions and the plan are made, and the game has no use for the table.
void UpdateFlow::forgetTable()
{
    letGo(_context.root.takeTable());
}

/// A folder may hold hundreds of thousands of files, so it is deleted off the main thread, by work that looks at a quit
/// between them. What a quit leaves, the next start deletes. A failure leaves it to the next start as well: the folder
/// is out of the way, and patching can go on.
void UpdateFlow::deleteDiscarded()
{
    if (!_context.root.hasDiscarded())
        return;
    auto work = [&root = _context.root](const std::stop_token& stop) { root.deleteDiscarded(stop); };
    _deletion = _context.platform.tasks().run(std::move(work), [](const std::optional<std::string>& failure) {
        if (failure)
            gLogger::warn(*failure);
    });
}

void UpdateFlow::decide()
{
    ServerConfig& config = _context.config;
    if (isAppTooOld())
        return stopForOldApp();

    if (_extendZip.isWanted() && !settings().isQQGameFirstRun) {
        _callbacks.onExtendZipStart();
        return _extendZip.downloadExtentZip([this](double percent) { _callbacks.onUpdateProgress({percent}); },
                                            [this] { _callbacks.onExtendZipUnpacked([this] { checkVersion(); }); });
    }
    _extendZip.removeLeftover();

    if (config.updateURL.empty()) {
        forgetTable();
        return _callbacks.onUpdateFinish();
    }
    if (isDevelopmentArea() && !config.gBRANCH.empty())
        config.updateURL += "_" + config.gBRANCH;

    // The server may have withdrawn the version that an interrupted update was heading for.
    const bool isHalfPatched = _context.root.flag(update_key::IS_PATCHING) && !config.gIsAppstoreVerify;
    if (hasServerVersion(_context) && !isDevelopmentArea() && !isHalfPatched)
        return start(false);
    _patcher.compare([this] { start(_patcher.plan().total() > 0); });
}

bool UpdateFlow::isAppTooOld() const
{
    // A named Android app is kept current by its store.
    if (_context.isOn(host::DevicePlatform::Android) && !settings().APP_NAME.empty())
        return false;
    const std::string& minimum = _context.config.gMinAppVersion;
    return !minimum.empty() && compareVersion(minimum, _context.platform.device().VekGetAppVersion()) > 0;
}

void UpdateFlow::stopForOldApp()
{
    const auto message = sys_strings("M_01");
    _context.root.removeStaging();
    _callbacks.onUpdateError(message);
    _context.quitAlert("T_02", message,
                       [&device = _context.platform.device(), url = _context.config.appURL] { device.openURL(url); });
}

void UpdateFlow::start(bool needsUpdate)
{
    forgetTable();
    if (!needsUpdate)
        _context.root.removeStaging();

    if (_inBackground)
        _patcher.forgetProgress();
    else if (needsUpdate && _context.isOn(host::DevicePlatform::Ios) &&
             _context.platform.device().networkStatus() != host::NetworkStatus::WiFi)
        askBeforeUsingMobileData();
    else if (needsUpdate)
        downloadNext();
    _callbacks.onUpdateStart(needsUpdate);
}

void UpdateFlow::askBeforeUsingMobileData()
{
    constexpr std::size_t CANCEL = 0;
    _context.platform.alerts().showAlert({
        sys_strings("T_05", "Update Tip"),
        sys_strings("M_04", "Using the mobile network… Please tap OK to download the update. Tap Cancel to exit. "),
        {sys_strings("CANCEL"), sys_strings("OK")},
        [this](std::size_t button) {
            if (button == CANCEL)
                _context.shell.quit();
            else
                _context.guard([this] { downloadNext(); });
        },
    });
}

void UpdateFlow::downloadNext()
{
    if (_patcher.plan().pending.empty())
        return _patcher.install([this] { _callbacks.onPatched(_callbacks.onUpdateFinish); });
    _patcher.fetchNext([this] {
        _callbacks.onUpdateProgress({_patcher.plan().percent()});
        downloadNext();
    });
}

} // namespace moru
