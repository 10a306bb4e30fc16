/// The build flags, addresses, key files and host values. A settings file overrides these defaults at start-up.
#pragma once

#include <optional>
#include <string>

namespace moru {

class JsonView;

/// Each member is also a key of the settings file, under the same name; settings.cpp lists them.
struct Settings {
    /// Above 1, every scene shows the developer-console button.
    int DEBUG = 2;
    /// The lowest level that is logged.
    int LOG_LEVEL = 1;
    /// "verbose" logs remote calls with their arguments.
    std::string RPC_LOG_LEVEL = "verbose";
    /// 1 starts at the login scene; any other value runs the hot update first.
    int CLIENT_VERSION = 1;
    /// Shows the frame statistics overlay.
    bool SHOW_FPS = true;
    /// The size of the window; with 0 it has the shape of the design and fits the screen.
    int FRAME_WIDTH = 0;
    int FRAME_HEIGHT = 0;
    std::string CLIENT_INFO_URL = "http://127.0.0.1:15080/clientinfo/";

    std::string GAME_SERVER_ADDRESS = "127.0.0.1";
    int GAME_SERVER_PORT = 15010;
    /// PEM files: the key by which the client proves itself, and that of the only server it accepts.
    std::string CLIENT_PRIVATE_KEY_FILE;
    std::string SERVER_PUBLIC_KEY_FILE;
    /// With this set, the game server is reached by gDomain, which is looked up at DNS_RESOLVER_URL.
    bool isUsedIPV6 = false;
    std::string gDomain;
    std::string DNS_RESOLVER_URL;

    // What the host may set for the login record.
    std::string gAccessToken;
    std::string gInternalToken;
    std::string gUdid;
    std::string LOGIN_CHANNEL_ID = "internal";
    int gHostid = 0;
    /// 0 is a login through no platform, which cannot pay.
    int gAuthType = 0;

    /// The deployment area, such as "dev" or "test".
    std::string gArea;
    /// The tag that payments through a channel carry.
    std::string gPayServer;
    /// Above 0, the price of every order through a channel.
    int TEST_PRICE = 0;

    /// Where the update server keeps its configuration. Empty, the boot scene patches nothing, but the check at
    /// start-up still asks the server and ends in its alert: a client without an update server keeps CLIENT_VERSION
    /// at 1. See docs/updates.md.
    std::string SERVER_CONFIG_URL;
    /// Replaces the build's channel in update addresses.
    std::string gCHANNEL_ID;
    std::string APP_NAME;
    bool IS_HD_VERSION = false;
    bool isGameFirstRun = false;
    bool isQQGameFirstRun = false;
    /// True follows the phone's language; false says that the package holds the default language's texts.
    std::optional<bool> gIsLangPack;
    /// The version of the packaged texts.
    std::string gLangVersion;
    /// The analytics collector, and the application ids of the phone builds and of the QQ game hall build.
    std::string TGA_URL;
    std::string TGA_APP_ID;
    std::string TGA_QQ_APP_ID;

    /// Internal builds make extra consistency checks.
    bool INTERNAL_VERSION() const { return CLIENT_VERSION < 2; }

    /// Overrides the members that the JSON object names. An unknown key or a wrong type throws DataError and changes
    /// nothing.
    void read(const JsonView& json);
};

Settings& settings();

/// True once the client has loaded; false in a headless run, where the event bus delivers nothing.
inline bool gIsClientVersion = false;

} // namespace moru
