/// OpenSSL's set-up for connections whose ends know each other by key instead of by certificate authority.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <vector>

namespace moru::host {

class TlsContext {
public:
    /// Accepts a peer that proves one of the public keys or, given none, any key of sufficient length. Throws KeyError.
    TlsContext(const std::string& privateKey, const std::vector<std::string>& peerPublicKeys);
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    ~TlsContext() = default;

    /// A further reference to OpenSSL's context, for the caller to release. This object must outlive its use.
    SSL_CTX* share() const;

private:
    static int verifyPeer(X509_STORE_CTX* store, void* self);

    std::vector<std::shared_ptr<EVP_PKEY>> _peerKeys;
    std::shared_ptr<SSL_CTX> _context;
};

} // namespace moru::host
