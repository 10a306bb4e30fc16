/*
 * Hands out pictures through the current assets, which make the handles that callers then copy and
 * share.
 */
#include "host/render/picture.h"

#include "host/render/assets.h"

namespace moru::host {

Picture Picture::load(std::string_view path)
{
    return path.empty() ? Picture() : Assets::current().picture(path);
}

Picture Picture::preload(std::string_view path, double largestScale)
{
    Picture picture = load(path);
    // A picture without a size has nothing to decode, so it is not requested.
    if (picture)
        Assets::current().requestPreload(picture, largestScale);
    return picture;
}

const std::string& Picture::path() const
{
    static const std::string NONE;
    return _file ? _file->path : NONE;
}

} // namespace moru::host
