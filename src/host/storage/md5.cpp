/*
 * Computes MD5 digests of bytes in memory and of whole files. Both go through one Digest, which
 * wraps an OpenSSL context: construct it, add the bytes in order, then finish once. The two file
 * overloads share a template, since only the opening of the reader depends on the type of place.
 */
#include "host/storage/md5.h"

#include "host/storage/folder.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace moru::host {
namespace {

class Digest {
public:
    Digest()
    {
        if (!_context || EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 is not available");
    }

    void add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

    // Ends the digest, so nothing may be added after it. The high digit of a byte comes first: 175
    // splits into 10 and 15 and gives "af".
    std::string finish()
    {
        constexpr std::string_view DIGITS = "0123456789abcdef";
        std::array<unsigned char, 16> digest{};
        EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
        std::string text;
        for (const unsigned byte : digest)
            text += {DIGITS[byte / 16], DIGITS[byte % 16]};
        return text;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

// A StorageError from opening or reading becomes an empty result, while a Digest that cannot be
// set up still throws.
template <typename File>
std::optional<std::string> digestOf(const File& file, const std::stop_token& stop)
{
    try {
        FileReader input(file);
        std::array<char, 65536> buffer{};
        Digest digest;
        while (const auto count = input.read(buffer)) {
            if (stop.stop_requested())
                return std::nullopt;
            digest.add({buffer.data(), count});
        }
        return digest.finish();
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

} // namespace

std::string md5(std::string_view bytes)
{
    Digest digest;
    digest.add(bytes);
    return digest.finish();
}

std::optional<std::string> md5file(const std::filesystem::path& file, const std::stop_token& stop)
{
    return digestOf(file, stop);
}

std::optional<std::string> md5file(const FilePlace& file, const std::stop_token& stop)
{
    return digestOf(file, stop);
}

} // namespace moru::host
