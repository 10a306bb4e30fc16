#include "host/net/tls_context.h"

#include "host/net/keys.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>

namespace moru::host {
namespace {

using Key = std::shared_ptr<EVP_PKEY>;
using KeyReader = EVP_PKEY* (*)(BIO*, EVP_PKEY**, pem_password_cb*, void*);

bool isStrongRsaKey(const EVP_PKEY* key)
{
    return EVP_PKEY_is_a(key, "RSA") == 1 && EVP_PKEY_get_bits(key) >= MIN_KEY_BITS;
}

Key readKey(const std::string& pem, KeyReader read, const std::string& what)
{
    const std::shared_ptr<BIO> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    // Left to itself, OpenSSL would ask for the password of an encrypted key on the terminal.
    const auto noPassword = [](char*, int, int, void*) { return -1; };
    Key key(read(input.get(), nullptr, noPassword, nullptr), &EVP_PKEY_free);
    ERR_clear_error();
    if (!key)
        throw KeyError(what + " is missing or is not PEM text");
    if (!isStrongRsaKey(key.get()))
        throw KeyError(what + " must be an RSA key of at least " + std::to_string(MIN_KEY_BITS) + " bits");
    return key;
}

/// TLS wants a certificate around the key. The peer looks at the key alone.
std::shared_ptr<X509> wrapInCertificate(EVP_PKEY* key)
{
    std::shared_ptr<X509> certificate(X509_new(), &X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 0);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

} // namespace

TlsContext::TlsContext(const std::string& privateKey, const std::vector<std::string>& peerPublicKeys)
    : _context(SSL_CTX_new(TLS_method()), &SSL_CTX_free)
{
    const auto key = readKey(privateKey, &PEM_read_bio_PrivateKey, "the private key");
    for (const auto& pem : peerPublicKeys)
        _peerKeys.push_back(readKey(pem, &PEM_read_bio_PUBKEY, "the peer's public key"));

    auto* context = _context.get();
    if (SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION) != 1 ||
        SSL_CTX_use_cert_and_key(context, wrapInCertificate(key.get()).get(), key.get(), nullptr, 1) != 1)
        throw KeyError("the private key cannot be used for TLS 1.3");
    SSL_CTX_set_num_tickets(context, 0);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    SSL_CTX_set_cert_verify_callback(context, &verifyPeer, this);
}

SSL_CTX* TlsContext::share() const
{
    SSL_CTX_up_ref(_context.get());
    return _context.get();
}

int TlsContext::verifyPeer(X509_STORE_CTX* store, void* self)
{
    const auto& known = static_cast<const TlsContext*>(self)->_peerKeys;
    const auto* key = X509_get0_pubkey(X509_STORE_CTX_get0_cert(store));
    const auto matches = [key](const Key& candidate) { return EVP_PKEY_eq(candidate.get(), key) == 1; };
    if (key != nullptr && isStrongRsaKey(key) && (known.empty() || std::ranges::any_of(known, matches)))
        return 1;
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return 0;
}

} // namespace moru::host
