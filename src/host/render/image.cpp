/*
 * Reads PNG files into premultiplied pixels, writes pixels back out, and derives the smaller and
 * bordered copies that drawing needs. Both ways of reading a file pass its first bytes through one
 * size check, so a size that `peekSize` refuses is also refused by `load` before anything is
 * decoded. The copies take their pixels through `nearest`, which repeats the edge where a
 * neighbour would lie outside.
 */
#include "host/render/image.h"

#include "tool/regular_file.h"
#include "tool/resources.h"

#include <SDL_image.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace moru::host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// In pixels. It also keeps `width * height` for a loaded image within an int: 8192 * 8192 is
// 67,108,864.
constexpr std::uint32_t LONGEST_SIDE = 8192;

/// The signature of a PNG and the start of its first chunk, which goes on with the width and the height.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

// The first byte weighs most: 0, 0, 2, 0 gives 512. The cast matters where char is signed, since a
// byte of 0x80 or more would otherwise set all the higher bits.
std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

/// The size that the first bytes of a PNG give, when it is one we can draw.
std::optional<Size> sizeOf(std::string_view header)
{
    // The two four-byte numbers follow the 16 bytes of the start, so at least 24 bytes are needed.
    if (!header.starts_with(PNG_START) || header.size() < PNG_START.size() + 8)
        return std::nullopt;
    const auto width = bigEndian(header.substr(PNG_START.size(), 4));
    const auto height = bigEndian(header.substr(PNG_START.size() + 4, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > LONGEST_SIDE)
        return std::nullopt;
    return Size(width, height);
}

} // namespace

Image::Image(int width, int height, Color fill) : _width(width), _height(height), _pixels(width * height, fill) {}

std::optional<Size> Image::peekSize(const std::filesystem::path& file)
{
    RegularFile input(file, O_RDONLY);
    std::array<char, PNG_START.size() + 8> header{};
    const auto count = input.isOpen() ? input.read(header) : std::nullopt;
    // Only the bytes that were read are passed on, so a file shorter than the header is refused
    // rather than measured by the zeros that fill the array.
    return count ? sizeOf({header.data(), *count}) : std::nullopt;
}

std::optional<Image> Image::load(const std::filesystem::path& file)
{
    // Decoded from the bytes that were read: a second open by name could meet something else in the file's place.
    const auto bytes = resources::readFile(file);
    // The size limit on the bytes is there for the cast to int below, as SDL takes the length as
    // an int.
    if (!bytes || !sizeOf(*bytes) || bytes->size() > std::numeric_limits<int>::max())
        return std::nullopt;
    // SDL reads straight from `bytes` without copying them, so they must outlive the decoding. The
    // final 1 makes IMG_Load_RW close the stream, also when it fails.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
                          SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        // A surface's rows may be padded, so the step from row to row comes from the pitch and not
        // from the width.
        const auto* source = static_cast<const Color*>(rgba->pixels) + row * (rgba->pitch / sizeof(Color));
        std::transform(source, source + rgba->w, &image.at(0, row), [](Color pixel) {
            return pixel.a == 255 ? pixel : pixel * Color{pixel.a, pixel.a, pixel.a};
        });
    }
    return image;
}

void Image::saveOpaque(const std::filesystem::path& file) const
{
    // The channels are written as they stand, premultiplied, so a translucent pixel comes out as
    // it would look over black.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    const bool saved = surface &&
                       SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_RGBA32, _pixels.data(),
                                         _width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGB24,
                                         surface->pixels, surface->pitch) == 0 &&
                       IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
    if (!saved)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(_pixels, [](Color pixel) { return pixel.a == 255; });
}

// Needs an image with at least one pixel, because the upper bound of a clamp must not fall below
// the lower.
const Color& Image::nearest(int column, int row) const
{
    return at(std::clamp(column, 0, _width - 1), std::clamp(row, 0, _height - 1));
}

// A 5 by 3 image becomes 3 by 2, and its last column averages column 4 with itself. Averaging
// premultiplied values keeps the colour of clear pixels from bleeding into their neighbours.
Image Image::halved() const
{
    Image half((_width + 1) / 2, (_height + 1) / 2);
    for (int row = 0; row < half._height; ++row) {
        for (int column = 0; column < half._width; ++column) {
            const std::array four{at(2 * column, 2 * row), nearest(2 * column + 1, 2 * row),
                                  nearest(2 * column, 2 * row + 1), nearest(2 * column + 1, 2 * row + 1)};
            // The sum is made in int, so four times 255 does not overflow a byte. Adding 2 rounds
            // to the nearest: a sum of 6 gives 2, a sum of 5 gives 1.
            const auto mean = [&](std::uint8_t Color::*channel) {
                return static_cast<std::uint8_t>(
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4);
            };
            half.at(column, row) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

Image Image::extruded() const
{
    Image larger(_width + 2, _height + 2);
    for (int row = 0; row < larger._height; ++row)
        for (int column = 0; column < larger._width; ++column)
            larger.at(column, row) = nearest(column - 1, row - 1);
    return larger;
}

} // namespace moru::host
