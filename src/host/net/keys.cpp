#include "host/net/keys.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace moru::host {
namespace {

std::string drain(BIO* memory)
{
    std::string text(BIO_ctrl_pending(memory), '\0');
    BIO_read(memory, text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace

KeyPair generateKeyPair(int bits)
{
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)),
                                        &EVP_PKEY_free);
    if (!key)
        throw KeyError("cannot make an RSA key of " + std::to_string(bits) + " bits");

    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), &BIO_free);
    KeyPair pair;
    PEM_write_bio_PrivateKey_traditional(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    pair.privateKey = drain(memory.get());
    PEM_write_bio_PUBKEY(memory.get(), key.get());
    pair.publicKey = drain(memory.get());
    return pair;
}

} // namespace moru::host
