/// Pixels in memory: rows from the top, premultiplied by their alpha.
#pragma once

#include "host/render/color.h"
#include "host/render/geometry.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace moru::host {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::transparent());

    /// These give nothing for a file that is not a PNG of a size we can draw. Each opens the file once, without waiting
    /// on whatever has taken its place.
    static std::optional<Image> load(const std::filesystem::path& file);
    static std::optional<Size> peekSize(const std::filesystem::path& file);
    /// Saves the colours and leaves out the alpha. Throws std::runtime_error when the file cannot be written.
    void saveOpaque(const std::filesystem::path& file) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    bool isOpaque() const;
    Color& at(int column, int row) { return _pixels[row * _width + column]; }
    const Color& at(int column, int row) const { return _pixels[row * _width + column]; }

    /// Half as wide and high, rounded up; each pixel is the mean of four.
    Image halved() const;
    /// With its outermost pixels repeated once all round, so that filtering at the edge sees no neighbour in an atlas.
    Image extruded() const;

private:
    const Color& nearest(int column, int row) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

} // namespace moru::host
