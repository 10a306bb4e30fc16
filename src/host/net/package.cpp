#include "host/net/package.h"

namespace moru::host {
namespace {

constexpr std::size_t WORD_SIZE = 4;

void appendWord(std::string& bytes, std::uint32_t word)
{
    for (const unsigned shift : {24U, 16U, 8U, 0U})
        bytes += static_cast<char>(word >> shift);
}

std::uint32_t wordAt(std::string_view bytes, std::size_t position)
{
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(position, WORD_SIZE))
        word = word << 8U | static_cast<unsigned char>(byte);
    return word;
}

void checkSize(std::size_t size)
{
    if (size > MAX_PACKAGE_SIZE)
        throw PackageError("the package is too large");
}

} // namespace

void PackageWriter::pushInt(std::int32_t value)
{
    checkSize(_bytes.size() + WORD_SIZE);
    appendWord(_bytes, static_cast<std::uint32_t>(value));
}

void PackageWriter::pushString(std::string_view text)
{
    checkSize(_bytes.size() + WORD_SIZE + text.size());
    appendWord(_bytes, static_cast<std::uint32_t>(text.size()));
    _bytes += text;
}

PackageReader::PackageReader(std::string bytes) : _bytes(std::move(bytes)) {}

std::int32_t PackageReader::readInt()
{
    return static_cast<std::int32_t>(wordAt(take(WORD_SIZE), 0));
}

std::string PackageReader::readString()
{
    return std::string(take(wordAt(take(WORD_SIZE), 0)));
}

std::string_view PackageReader::take(std::size_t count)
{
    if (count > remaining())
        throw PackageError("the package ends too early");
    _position += count;
    return std::string_view{_bytes}.substr(_position - count, count);
}

std::string framePackage(std::string_view package)
{
    std::string frame;
    appendWord(frame, static_cast<std::uint32_t>(package.size()));
    return frame += package;
}

bool PackageFramer::feed(std::string_view bytes)
{
    if (_isLost)
        return false;
    _buffer.erase(0, _taken);
    _complete -= _taken;
    _taken = 0;
    _buffer += bytes;

    while (_buffer.size() - _complete >= WORD_SIZE) {
        const std::size_t size = wordAt(_buffer, _complete);
        _isLost = size > MAX_PACKAGE_SIZE;
        if (_isLost || _buffer.size() - _complete - WORD_SIZE < size)
            break;
        _complete += WORD_SIZE + size;
    }
    return !_isLost;
}

std::optional<std::string> PackageFramer::next()
{
    if (_taken == _complete)
        return std::nullopt;
    auto package = _buffer.substr(_taken + WORD_SIZE, wordAt(_buffer, _taken));
    _taken += WORD_SIZE + package.size();
    return package;
}

} // namespace moru::host
