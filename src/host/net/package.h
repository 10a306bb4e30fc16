/// The byte form of packages. An integer is four bytes, most significant first; a string is its length as such an
/// integer, then its bytes. On a connection each package travels behind its own length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace moru::host {

inline constexpr std::size_t MAX_PACKAGE_SIZE = std::size_t{1} << 20U;

/// A package is shorter than what is read from it, or larger than MAX_PACKAGE_SIZE.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PackageWriter {
public:
    /// Both throw PackageError rather than outgrow MAX_PACKAGE_SIZE.
    void pushInt(std::int32_t value);
    void pushString(std::string_view text);

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};

class PackageReader {
public:
    PackageReader() = default;
    explicit PackageReader(std::string bytes);

    /// Both throw PackageError when the package does not hold the value.
    std::int32_t readInt();
    std::string readString();

    /// The unread bytes. Every value takes at least four, which bounds any count that a package claims.
    std::size_t remaining() const { return _bytes.size() - _position; }

private:
    std::string_view take(std::size_t count);

    std::string _bytes;
    std::size_t _position = 0;
};

/// A package as it travels: its length, then its bytes.
std::string framePackage(std::string_view package);

/// Cuts a byte stream back into packages, wherever the stream was split.
class PackageFramer {
public:
    /// False once a length exceeds MAX_PACKAGE_SIZE. Framing is then lost for good; the packages before it remain.
    bool feed(std::string_view bytes);

    /// The oldest complete package.
    std::optional<std::string> next();

    /// The bytes fed and not yet taken.
    std::size_t buffered() const { return _buffer.size() - _taken; }

private:
    std::string _buffer;
    std::size_t _taken = 0;
    std::size_t _complete = 0;
    bool _isLost = false;
};

} // namespace moru::host
