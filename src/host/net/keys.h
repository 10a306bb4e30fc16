/// The RSA keys by which the two ends of a message socket know each other.
#pragma once

#include <stdexcept>
#include <string>

namespace moru::host {

inline constexpr int MIN_KEY_BITS = 2048;

/// A key is not PEM text of the expected kind, or is shorter than MIN_KEY_BITS. The message never quotes the key.
class KeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeyPair {
    std::string privateKey; ///< PEM, PKCS#1
    std::string publicKey;  ///< PEM, SubjectPublicKeyInfo
};

/// Takes a few tenths of a second.
KeyPair generateKeyPair(int bits = MIN_KEY_BITS);

} // namespace moru::host
