/// The application: it owns the host, the connections and the stores, and ties them to the screens.
#pragma once

#include "boot/language.h"
#include "boot/system_alert_view.h"
#include "data/cfg_channel.h"
#include "host/director/director.h"
#include "host/platform.h"
#include "module/session/session.h"
#include "module/shell/shell.h"
#include "ui/prefab/base_prefab.h"
#include "ui/tool/csb_effect_manager.h"

namespace moru {

class BasePopLayer;
struct Boot;

struct GameOptions {
    std::filesystem::path dataDir;
    /// The device's frame; only its shape counts.
    host::Size frame;
    /// The desktop's when null.
    std::unique_ptr<host::Device> device{};
    std::unique_ptr<host::Audio> audio{};
    SocketFactory createSocket = host::MessageSocket::create;
    /// The build's own unless another is given.
    ChannelSource channel = currentChannel;
    /// Off, what a callback throws reaches the caller of `step`.
    bool survivesErrors = true;
};

/// It needs no window, and takes its clock from whoever calls `step`. The scene on screen is the director's, reached
/// through `BaseScene::curRunningScene`; the game keeps no copy.
class Game final : private Shell {
public:
    /// What the client-info endpoint says about this client.
    struct ExtraCfg {
        std::string IP;
    };

    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    /// Shows the login scene, after the hot update and its checks unless CLIENT_VERSION is 1.
    void startup();
    void step(double dt);

    void enterLoginScene();
    /// Makes every store forget the player; with `toLogin` it also hangs up and shows the login scene.
    void reEnterGame(bool toLogin);
    void exit();

    void enterBackground();
    void enterForeground();
    void becomeActive();
    /// The seconds that the last stay in the background took.
    int getEnterBackgroundTimedelta() const { return _backgroundSeconds; }

    const ExtraCfg& extra_cfg() const { return _extraCfg; }
    Language& language() { return _language; }
    bool isExit() const { return _director.isQuitting(); }

private:
    void tellMe(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void showReward(const RewardShow& reward) override;
    void openNotice(int type) override;
    void openVersionDesc() override;
    std::string clientIp() const override { return _extraCfg.IP; }
    std::int64_t gEnterForegroundTS() const override { return _foregroundTime; }

    /// Without the game server nothing but a new login, which connects again, can help the player.
    void offerNewLogin();
    void requestClientInfo();
    void usePatchedFiles();
    void whenCurrent(const std::function<void()>& then);

    host::Platform _platform;
    host::Director _director;
    Language _language{_platform, VekGetChannelID()};
    SystemAlertView _alertView{_platform.alerts()};
    Session _session;
    PrefabPool _prefabPool;
    CsbEffectManager _effects;
    /// Null when CLIENT_VERSION is 1.
    std::unique_ptr<Boot> _boot;

    bool _survivesErrors;
    ExtraCfg _extraCfg;
    Subscription _clientInfoRequest;
    Subscription _onConnectionLost;
    bool _isConnectionLost = false;
    /// Scenes end their pop-ups and battles close theirs, so the offer is made again until it is taken.
    std::weak_ptr<BasePopLayer> _newLoginOffer;
    std::optional<std::int64_t> _backgroundTime;
    std::int64_t _foregroundTime = 0;
    int _backgroundSeconds = 0;
};

} // namespace moru
