/*
 * Keeps two key pairs in one folder, generating a pair that is incomplete, and returns the
 * server's private key and the client's public key as read back from disk.
 */
#include "devserver/base/key_folder.h"

#include "host/net/keys.h"
#include "tool/resources.h"

#include <fstream>

namespace moru::devserver {
namespace {

namespace fs = std::filesystem;

void writeKey(const fs::path& file, const std::string& pem)
{
    std::ofstream out(file, std::ios::binary);
    // Before the key goes in, so that no other user can ever read it.
    if (out)
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The flush brings out a write error that would otherwise pass unnoticed when the stream
    // closes.
    if (!(out << pem).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::string readKey(const fs::path& file)
{
    auto pem = resources::readFile(file);
    if (!pem)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*pem);
}

// Both files must exist for a pair to be kept. If one is gone the other is overwritten, since
// halves of different pairs do not work together.
void ensurePair(const fs::path& privateFile, const fs::path& publicFile)
{
    if (fs::exists(privateFile) && fs::exists(publicFile))
        return;
    const host::KeyPair pair = host::generateKeyPair();
    writeKey(privateFile, pair.privateKey);
    writeKey(publicFile, pair.publicKey);
}

} // namespace

ServerKeys loadOrCreateKeys(const fs::path& folder)
{
    fs::create_directories(folder);
    ensurePair(folder / "server.key", folder / "server.pub");
    ensurePair(folder / "client.key", folder / "client.pub");
    return {readKey(folder / "server.key"), readKey(folder / "client.pub")};
}

} // namespace moru::devserver
