/// The folder of PEM files by which the server and its clients know each other.
#pragma once

#include <filesystem>
#include <string>

namespace moru::devserver {

struct ServerKeys {
    std::string serverPrivateKey;
    std::string clientPublicKey;
};

/// Reads server.key and client.pub; a client needs client.key and server.pub. A pair that lacks either of its files
/// is generated first. Throws std::runtime_error when a file cannot be written or read.
ServerKeys loadOrCreateKeys(const std::filesystem::path& folder);

} // namespace moru::devserver
