/*
 * Serves regions for pictures and glyphs and uploads what is missing at that moment. `picture`
 * picks a halved copy by scale and `upload` makes it, in the atlas if it is small and in a texture
 * of its own if not; `glyph` rasterises into the same atlas. `beginFrame` comes before the draws
 * of a frame, since it may drop regions handed out earlier. Kept pictures and glyphs are also
 * listed, so that `restartAtlas` can put them back after emptying the pages.
 */
#include "host/render/texture_cache.h"

#include "host/render/font.h"
#include "tool/logger.h"
#include "tool/resources.h"

#include <algorithm>
#include <utility>

namespace moru::host {
namespace {

constexpr int MOST_PIXELS_IN_ATLAS = 400 * 400;
constexpr int SPARE_PAGES = 3;
constexpr long FRAMES_BETWEEN_SWEEPS = 60;
constexpr long FRAMES_TO_KEEP_DECODED = 60;
constexpr long FRAMES_TO_KEEP_LARGE = 3600;

/// Sizes are rounded to quarters of a pixel, which keeps the number of variants of a glyph small.
std::uint64_t quarters(double pixels, double most)
{
    // Adding half a step before cutting rounds to the nearest quarter: 10.3 becomes 83, then 41,
    // which is 10.25 pixels.
    return static_cast<std::uint64_t>(std::clamp(pixels, 0.0, most) * 8 + 1) / 2;
}

std::uint64_t glyphKey(const Font& font, unsigned index, double pixelSize, double outline)
{
    // The limits keep each field within its bits: 1000 pixels are 4000 quarters, below 2^12, and
    // an outline of 60 is 240, below 2^8. The index has the lowest 24.
    return std::uint64_t{font.id()} << 44U | quarters(pixelSize, 1000) << 32U | quarters(outline, 60) << 24U | index;
}

bool belongsInAtlas(const Image& image)
{
    // The 2 leaves room for the border of one pixel that `upload` adds on each side.
    return image.width() * image.height() <= MOST_PIXELS_IN_ATLAS &&
           std::max(image.width(), image.height()) < Atlas::PAGE_SIDE - 2;
}

} // namespace

void TextureCache::beginFrame()
{
    _uploads = 0;
    _fileReads = 0;
    if (++_frame % FRAMES_BETWEEN_SWEEPS == 0)
        sweep();

    // An atlas cannot free single images, so it starts again once it has grown well beyond what one frame needed.
    if (_pagesNeeded == 0)
        _pagesNeeded = _atlas.pageCount();
    // With 2 pages needed, the atlas starts again once it has filled a sixth.
    if (_atlas.pageCount() > _pagesNeeded + SPARE_PAGES)
        restartAtlas();
}

void TextureCache::restartAtlas()
{
    _atlas.clear();
    _glyphs.clear();
    _white = {};
    _pagesNeeded = 0;
    // Regions in the atlas are void now and have to go before `uploadKept`, which skips levels
    // that still have one. Pictures with a texture of their own are not affected.
    for (Entry& entry : _pictures)
        for (Level& level : entry.levels)
            if (!level.texture)
                level.region = {};
    uploadKept();
    _pagesNeeded = _atlas.pageCount();
    // As many pages as the atlas may fill before it starts again are kept for that, and no more.
    _atlas.shrinkTo(_pagesNeeded + SPARE_PAGES + 1);
}

void TextureCache::uploadKept()
{
    for (const Picture& picture : _keptPictures) {
        Entry& entry = _pictures[picture.index()];
        for (int level = entry.keptFrom; level < LEVELS; ++level)
            if (!entry.levels[level].region && !entry.isDamaged)
                upload(picture, entry, level);
    }
    for (const KeptGlyph& kept : _keptGlyphs)
        glyph(*kept.font, kept.index, kept.pixelSize, kept.outline);
}

void TextureCache::sweep()
{
    // Kept pictures are spared, so that their pixels are at hand when the atlas starts again. With
    // a sweep every 60 frames, pixels not marked to stay go 61 to 120 frames after the last
    // upload.
    for (Entry& entry : _pictures) {
        if (!entry.staysDecoded && entry.keptFrom == LEVELS && _frame - entry.lastUploaded > FRAMES_TO_KEEP_DECODED)
            entry.decoded = {};
        for (Level& level : entry.levels)
            if (level.texture && entry.keptFrom == LEVELS && _frame - entry.lastDrawn > FRAMES_TO_KEEP_LARGE)
                level = {};
    }
}

int TextureCache::levelFor(double scale)
{
    // Bilinear filtering starts to skip pixels at one half.
    constexpr double SMALLEST_SCALE = 0.51;
    // A scale of 0.3 doubles once to 0.6 and gives level 1; 0.1 doubles three times to 0.8 and
    // gives level 3, the last.
    int level = 0;
    for (; level + 1 < LEVELS && scale < SMALLEST_SCALE; ++level)
        scale *= 2;
    return level;
}

// The reference holds only until a picture with a higher index makes the vector grow. A damaged
// picture gives an empty region and is not read again.
const Region& TextureCache::picture(const Picture& picture, double scale)
{
    const int level = levelFor(scale);

    if (picture.index() >= _pictures.size())
        _pictures.resize(picture.index() + 1);
    Entry& entry = _pictures[picture.index()];
    entry.lastDrawn = _frame;
    if (!entry.levels[level].region && !entry.isDamaged)
        upload(picture, entry, level);
    return entry.levels[level].region;
}

void TextureCache::preload(const Picture& picture, double scale)
{
    this->picture(picture, scale);
    Entry& entry = _pictures[picture.index()];
    entry.staysDecoded = belongsInAtlas(entry.decoded);
}

void TextureCache::keep(const Picture& picture, double largestScale)
{
    if (picture.index() >= _pictures.size())
        _pictures.resize(picture.index() + 1);
    Entry& entry = _pictures[picture.index()];
    // `LEVELS` means not kept yet, so a picture is listed once. Until `release`, `keptFrom` can
    // only fall: keeping at 0.3 and then at 1 adds level 0 to levels 1 to 3.
    if (entry.keptFrom == LEVELS)
        _keptPictures.push_back(picture);
    entry.keptFrom = std::min(entry.keptFrom, levelFor(largestScale));
    for (int level = entry.keptFrom; level < LEVELS; ++level)
        if (!entry.levels[level].region && !entry.isDamaged)
            upload(picture, entry, level);
    // What is kept counts as needed, so that the pages it fills do not make the atlas start again.
    _pagesNeeded = std::max(_pagesNeeded, _atlas.pageCount());
}

void TextureCache::preloadGlyph(const std::shared_ptr<Font>& font, unsigned index, double pixelSize, double outline,
                                Stay stay)
{
    if (!font)
        return;
    glyph(*font, index, pixelSize, outline);
    // The map notes the list's size before the push, which is the new glyph's place. A later call
    // can raise a glyph to `ForGood` but not lower it.
    const auto [known, isNew] =
        _keptGlyphKeys.try_emplace(glyphKey(*font, index, pixelSize, outline), _keptGlyphs.size());
    if (isNew)
        _keptGlyphs.push_back({font, index, pixelSize, outline, stay});
    else if (stay == Stay::ForGood)
        _keptGlyphs[known->second].stay = stay;
    _pagesNeeded = std::max(_pagesNeeded, _atlas.pageCount());
}

void TextureCache::release()
{
    for (const Picture& picture : _keptPictures)
        _pictures[picture.index()].keptFrom = LEVELS;
    _keptPictures.clear();
    std::erase_if(_keptGlyphs, [](const KeptGlyph& kept) { return kept.stay == Stay::UntilReleased; });
    // Erasing has moved the glyphs that stay, so their places are noted afresh.
    _keptGlyphKeys.clear();
    for (std::size_t place = 0; place < _keptGlyphs.size(); ++place) {
        const KeptGlyph& kept = _keptGlyphs[place];
        _keptGlyphKeys.emplace(glyphKey(*kept.font, kept.index, kept.pixelSize, kept.outline), place);
    }
}

void TextureCache::upload(const Picture& picture, Entry& entry, int level)
{
    if (entry.decoded.isEmpty()) {
        ++_fileReads;
        const auto file = resources::find(picture.path());
        entry.decoded = (file ? Image::load(*file) : std::nullopt).value_or(Image());
    }
    // The sizes differ when the file was replaced after the picture had been handed out.
    if (Size(entry.decoded.width(), entry.decoded.height()) != picture.size()) {
        gLogger::error("damaged picture:", picture.path());
        entry.isDamaged = true;
        return;
    }
    entry.lastUploaded = _frame;
    ++_uploads;

    Image reduced;
    const Image* image = &entry.decoded;
    int halvings = 0;
    // A copy still longer than the graphics card takes is halved beyond its level.
    for (; halvings < level || std::max(image->width(), image->height()) > Texture::maxSide(); ++halvings) {
        reduced = image->halved();
        image = &reduced;
    }

    Level& slot = entry.levels[level];
    if (belongsInAtlas(*image)) {
        slot.region = _atlas.add(image->extruded());
        slot.region.corner += slot.region.pixel;
    } else {
        slot.texture = std::make_unique<Texture>(image->width(), image->height());
        slot.region = slot.texture->write(*image, 0, 0);
        slot.region.isOpaque = image->isOpaque();
    }
    // Callers measure in pixels of the unreduced picture: after one halving, 100 of them span 50
    // in the texture.
    slot.region.pixel = slot.region.pixel / (1 << halvings);
}

const TextureCache::Glyph& TextureCache::glyph(Font& font, unsigned index, double pixelSize, double outline)
{
    const std::uint64_t sizeSteps = quarters(pixelSize, 1000);
    const std::uint64_t outlineSteps = quarters(outline, 60);
    const std::uint64_t key = glyphKey(font, index, pixelSize, outline);

    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        ++_uploads;
        // The rounded size is used, not the one asked for, because all sizes with the same key
        // share this bitmap.
        const Font::Bitmap bitmap = font.rasterize(index, sizeSteps / 4.0, outlineSteps / 4.0);
        entry->second = {_atlas.add(bitmap.image), {bitmap.offset, {bitmap.image.width(), bitmap.image.height()}}};
    }
    return entry->second;
}

const Region& TextureCache::white()
{
    if (!_white) {
        _white = _atlas.add(Image(3, 3, Color::white()));
        // This is the centre of the middle pixel, where filtering meets nothing but white.
        _white.corner += _white.pixel * 1.5;
    }
    return _white;
}

} // namespace moru::host
