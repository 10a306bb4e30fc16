/// What the update server says about itself, in its "config.json".
#pragma once

#include <string>
#include <string_view>

namespace moru {

class JsonView;

/// A text that the server left out is empty.
struct ServerConfig {
    bool isMaintenance = false;
    std::string gVersion;
    /// Where the patches are; empty turns patching off.
    std::string updateURL;
    std::string vupdateURL;
    std::string gMinAppVersion;
    std::string appURL;
    /// The app version that a store is reviewing.
    std::string gVerifyVersion;
    /// JSON texts, kept as they came.
    std::string gServerList;
    std::string gVerifyServerList;
    std::string gPayServer;
    bool gIsExtendZip = false;
    std::string extendZipURL;
    std::string gBRANCH;
    bool gIsAppstoreVerify = false;

    static ServerConfig read(const JsonView& json);

    /// Points a build under review at the servers meant for it, and keeps it from patching unless its channel has
    /// patches of its own.
    void enterReviewMode(std::string_view channelId, std::string installedVersion);
};

} // namespace moru
