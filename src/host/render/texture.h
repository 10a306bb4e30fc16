/// Pixels on the graphics card, and the atlas that packs many small images into few textures.
#pragma once

#include "host/render/image.h"

#include <memory>

namespace moru::host {

/// Where an image lies in a texture.
struct Region {
    unsigned texture = 0;
    /// The texture coordinates of the image's top left corner, and the size of one of its pixels in them.
    Vec2 corner;
    Vec2 pixel;
    /// Whether it can be drawn without blending.
    bool isOpaque = false;

    explicit operator bool() const { return texture != 0; }
};

class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The longest side that the graphics card takes.
    static int maxSide();
    Region write(const Image& image, int column, int row);

private:
    unsigned _name = 0;
    Vec2 _pixel;
};

/// Sprites and glyphs share its pages, so that a screen mixing both is still one batch.
class Atlas {
public:
    static constexpr int PAGE_SIDE = 2048;

    Atlas();
    ~Atlas();

    /// Moves on to the next page when this one is full. An image larger than a page gives no region.
    Region add(const Image& image);
    /// The pages filled since the last `clear`.
    int pageCount() const { return _filled; }
    /// Every region handed out becomes invalid. The pages stay, to be filled again from the first: a page is a large
    /// block of memory in the driver, and freeing and making it again at every start leaves holes in the heap.
    void clear();
    /// Frees the empty pages beyond the first `pages`.
    void shrinkTo(int pages);

private:
    struct Page;

    std::vector<std::unique_ptr<Page>> _pages;
    int _filled = 0;
};

} // namespace moru::host
