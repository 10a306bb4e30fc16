/*
 * Allocates textures, fills them with images and packs small images into shared pages. `Atlas`
 * passes an image to its newest page, whose packer picks the place and whose texture takes the
 * pixels; when that fails, it moves on to an idle page or makes a new one. `_filled` counts the
 * pages in use, and those behind it are idle.
 */
#include "host/render/texture.h"

#include <GLES2/gl2.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>

namespace moru::host {

Texture::Texture(int width, int height) : _pixel(1.0 / width, 1.0 / height)
{
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // In OpenGL ES 2 a texture whose sides are not powers of two can only be sampled with clamped
    // edges and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture()
{
    glDeleteTextures(1, &_name);
}

int Texture::maxSide()
{
    GLint side = Atlas::PAGE_SIDE;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

Region Texture::write(const Image& image, int column, int row)
{
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.at(0, 0));
    return {_name, {column * _pixel.x, row * _pixel.y}, _pixel};
}

// The packer keeps pointers into `skyline`, so a page must not move; the atlas holds it by
// pointer.
struct Atlas::Page {
    Texture texture{PAGE_SIDE, PAGE_SIDE};
    std::array<stbrp_node, PAGE_SIDE> skyline{};
    stbrp_context packer{};

    Page() { empty(); }

    void empty() { stbrp_init_target(&packer, PAGE_SIDE, PAGE_SIDE, skyline.data(), PAGE_SIDE); }

    Region add(const Image& image)
    {
        stbrp_rect place{.w = image.width(), .h = image.height()};
        return stbrp_pack_rects(&packer, &place, 1) != 0 ? texture.write(image, place.x, place.y) : Region();
    }
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Region Atlas::add(const Image& image)
{
    // Whatever passes here fits into an empty page, so the last `add` below needs no retry.
    if (image.isEmpty() || image.width() > PAGE_SIDE || image.height() > PAGE_SIDE)
        return {};
    // Only the newest page is filled: what is loaded together is drawn together, and should share a texture.
    if (const Region region = _filled == 0 ? Region() : _pages[_filled - 1]->add(image))
        return region;
    if (_filled == static_cast<int>(_pages.size()))
        _pages.push_back(std::make_unique<Page>());
    else
        _pages[_filled]->empty();
    return _pages[_filled++]->add(image);
}

void Atlas::clear()
{
    _filled = 0;
}

void Atlas::shrinkTo(int pages)
{
    // Pages in use stay, whatever number the caller asks for.
    const auto kept = static_cast<std::size_t>(std::max(pages, _filled));
    if (_pages.size() > kept)
        _pages.resize(kept);
}

} // namespace moru::host
