/// The build flags, addresses, key files and host values. A settings file overrides these defaults at start-up.
#pragma once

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
    std::string CLIENT_INFO_URL = "http://127.0.0.1:15080/clientinfo/";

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
