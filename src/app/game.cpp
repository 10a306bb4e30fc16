/*
 * Builds the client's services, leads from boot to login, and runs the game a step at a time. A
 * step polls the platform and the session, runs the director, and then offers a new login if the
 * game connection was lost. Where there is a boot, its check stands before both the login scene
 * and any re-entry. Callbacks given to these services hold the game's address, so it must outlive
 * their use.
 */
#include "app/game.h"

#include "app/config.h"
#include "app/declare.h"
#include "app/error_report.h"
#include "boot/boot_scene.h"
#include "module/network/connect.h"
#include "scene/battle_exit.h"
#include "scene/login_scene.h"
#include "tool/json_view.h"
#include "tool/logger.h"
#include "tool/resources.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/main_scene/pop_layer/notice_pop_layer.h"
#include "ui/main_scene/pop_layer/reward_pop_layers.h"
#include "ui/main_scene/pop_layer/version_desc_panel.h"

namespace moru {
namespace {

constexpr int reminderId = 1;
constexpr int reminderDelaySeconds = 48 * 60 * 60;
/// The answer is the player's address in a small object; this is room for far more, and is read within a frame.
constexpr std::uint64_t maxClientInfoBytes = std::uint64_t{64} << 10U;

/// A failure ends the callback that it happened in, and the game goes on.
void reportCallbackError(const std::exception& error)
{
    reportError(error);
}

Game::ExtraCfg readClientInfo(std::string_view body)
{
    // A malformed answer counts as one without an address: both give an empty IP.
    try {
        return {.IP = JsonDocument("client info", body).root().getOr<std::string>("IP", "")};
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

// Members are built in the header's order, so the platform exists before the language, the alerts
// and the session that take it. The session gets the game as its Shell before members such as
// _extraCfg exist, so it must not call the Shell while it is being built.
Game::Game(GameOptions options)
    : _platform(options.dataDir, std::move(options.device), std::move(options.audio)),
      _director(config::visibleSizeFor(options.frame)),
      _session(_platform, *this, std::move(options.createSocket), std::move(options.channel)),
      _survivesErrors(options.survivesErrors)
{
    if (_survivesErrors)
        _director.setErrorHandler(reportCallbackError);
    _director.setDisplayStats(settings().SHOW_FPS);
    _director.setHooks({.enterBackground = [this] { enterBackground(); },
                        .enterForeground = [this] { enterForeground(); },
                        .becomeActive = [this] { becomeActive(); }});
    // Without a boot the patched files are used from the start; with one, only after its check has
    // let the login through.
    if (settings().CLIENT_VERSION == 1) {
        usePatchedFiles();
    } else {
        UpdateShell shell{.quit = [this] { _director.quit(); },
                          .exitGame = [this] { exit(); },
                          .clientIP = [this] { return clientIp(); }};
        _boot = std::make_unique<Boot>(_platform, _director.scheduler(), PackageInfo::load(resources::packagedRoot()),
                                       std::move(shell));
    }
    declare();
    requestClientInfo();
    // The callback only sets a flag; the pop-up is made at the end of a step.
    _onConnectionLost = connect_game().onError([this] { _isConnectionLost = true; });
    gIsClientVersion = true;
}

Game::~Game()
{
    // Scenes use the stores and the pools as they leave.
    _director.clearScenes();
    resources::clearSearchPaths();
}

void Game::requestClientInfo()
{
    // A failed request leaves the IP as it was, and clientIp gives an empty string until an answer
    // has been read.
    const auto take = [this](const host::HttpResponse& response) {
        if (response.ok())
            _extraCfg = readClientInfo(response.body);
    };
    _clientInfoRequest =
        _platform.http().send({.url = settings().CLIENT_INFO_URL, .maxBytes = maxClientInfoBytes}, take);
}

void Game::usePatchedFiles()
{
    resources::addSearchPath(UpdateRoot::under(_platform.getWritablePath()));
    // Content cached before the path was added would otherwise hide its patched version.
    _director.purgeCaches();
}

void Game::whenCurrent(const std::function<void()>& then)
{
    // The check decides whether and when `then` runs, so a caller cannot count on it having run
    // when this returns.
    if (_boot)
        _boot->flow.checkIsMaintenanceAndVersion(then);
    else
        then();
}

void Game::startup()
{
    if (!_boot)
        return enterLoginScene();
    // The boot scene runs from the package alone, so that no bad or half-installed patch can keep the next one out.
    _director.replaceScene(host::make<BootScene>(*_boot, [this] {
        whenCurrent([this] {
            usePatchedFiles();
            enterLoginScene();
        });
    }));
}

void Game::step(double dt)
{
    // An error in the platform's poll skips the session's for this step, but when errors are
    // survived the director still runs.
    try {
        _platform.poll();
        _session.poll(dt);
    } catch (const std::exception& error) {
        if (!_survivesErrors)
            throw;
        reportCallbackError(error);
    }
    _director.step(dt);
    if (_isConnectionLost)
        offerNewLogin();
}

void Game::offerNewLogin()
{
    // An offer that is still alive is not doubled, and without a running scene the next step tries
    // again.
    if (!_newLoginOffer.expired() || !BaseScene::curRunningScene())
        return;
    // The flag is cleared before re-entry, because the check may finish some steps later and no
    // second offer should appear meanwhile.
    const auto offer = makeFinalMessage(T("与服务器的连接已断开，请重新登录。"), [this] {
        _isConnectionLost = false;
        reEnterGame(true);
    });
    offer->popUp();
    // Another message may be showing, which takes the place of this one until it is closed.
    if (offer->getParent())
        _newLoginOffer = offer;
}

void Game::enterLoginScene()
{
    _director.replaceScene(host::make<LoginScene>());
}

void Game::reEnterGame(bool toLogin)
{
    // The event goes out before the connection is closed and the scene replaced. Without `toLogin`
    // both stay as they are.
    whenCurrent([this, toLogin] {
        gEventMgr.trigEvent(gEventConst::EV_REENTER_GAME);
        if (toLogin) {
            connect_game().disconnect();
            enterLoginScene();
        }
    });
}

void Game::exit()
{
    host::NotificationMgr& notifications = _platform.gNotificationMgr();
    // The delay comes to 172,800 seconds. The reminder has to be added before the push that
    // follows, and quitting comes last.
    notifications.addNotification(reminderId, T("摩露们想你了，回来打一局吧！"), reminderDelaySeconds, 0);
    notifications.pushAllNotifications();
    _director.quit();
}

void Game::enterBackground()
{
    _backgroundTime = _platform.device().time();
    _platform.gNotificationMgr().pushAllNotifications();
    _platform.audio().onEnterBackground();
}

void Game::enterForeground()
{
    gLogger::debug("game.enterForeground");
    _foregroundTime = _platform.device().time();
    // With no recorded start there is no stay to measure: the foreground time is kept, but the
    // notifications stay and no event is sent.
    if (!_backgroundTime) {
        gLogger::error("Enter foreground error!!!!!!!!!!!!");
        return;
    }
    // Leaving at 1000 and returning at 1090 gives 90, which the event carries too.
    _backgroundSeconds = static_cast<int>(_foregroundTime - *_backgroundTime);
    _backgroundTime.reset();
    _platform.gNotificationMgr().removeAllNotifications();
    gEventMgr.trigEvent(gEventConst::EV_ENTER_FOREGROUND, _backgroundSeconds);
}

// Audio waits for this hook; enterForeground does not touch it.
void Game::becomeActive()
{
    _platform.audio().onEnterForeground();
}

// This and the four methods below let code that knows only the Shell open screens.
void Game::tellMe(const std::string& text)
{
    gTellMe::show(text);
}

void Game::showMessage(const std::string& text)
{
    CommonMessagePopLayer::open(text);
}

void Game::showReward(const RewardShow& reward)
{
    OpenBoxPopLayer::open(reward);
}

void Game::openNotice(int type)
{
    NoticePanel::open(type);
}

void Game::openVersionDesc()
{
    VersionDescPanel::open();
}

} // namespace moru
