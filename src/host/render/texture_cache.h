/// Puts pictures and glyphs on the graphics card when they are first drawn, at the resolution they are drawn at.
#pragma once

#include "host/render/picture.h"
#include "host/render/texture.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace moru::host {

class Font;

class TextureCache {
public:
    struct Glyph {
        Region region;
        /// In pixels, from the start of the baseline.
        Rect area;
    };

    /// Frees what has not been drawn for a while. Regions are valid until the next call.
    void beginFrame();

    /// The picture, halved as often as suits `scale` screen pixels for each of its own. Choosing among reduced copies
    /// here gives the look of mipmaps at the price of plain bilinear filtering, which matters without a graphics card.
    /// The region's `pixel` is that of the unreduced picture.
    const Region& picture(const Picture& picture, double scale);
    /// Uploads the picture now and keeps the pixels of a small one, so that no other scale reads its file again.
    void preload(const Picture& picture, double scale);
    /// Uploads the picture now for `largestScale` and every smaller one, and keeps it with its pixels until `release`:
    /// drawing it no larger than that then costs no upload, not even after the atlas has started again.
    void keep(const Picture& picture, double largestScale);
    const Glyph& glyph(Font& font, unsigned index, double pixelSize, double outline);
    enum class Stay { UntilReleased, ForGood };
    /// Rasterises the glyph now and keeps it, across restarts of the atlas, until `release` or for good.
    void preloadGlyph(const std::shared_ptr<Font>& font, unsigned index, double pixelSize, double outline,
                      Stay stay = Stay::UntilReleased);
    /// Lets what was kept until now go the way of everything else.
    void release();
    /// Forgets everything in the atlas but what is kept, so that what is kept next is packed closely.
    void restartAtlas();

    /// Since the last `beginFrame`.
    int uploads() const { return _uploads; }
    int fileReads() const { return _fileReads; }
    int pageCount() const { return _atlas.pageCount(); }
    /// A white spot, for plain rectangles.
    const Region& white();

private:
    static constexpr int LEVELS = 4;

    struct Level {
        Region region;
        /// Only for a picture too large for the atlas.
        std::unique_ptr<Texture> texture;
    };

    struct Entry {
        std::array<Level, LEVELS> levels;
        /// Kept for a short while, because something that grows or shrinks soon needs its other levels.
        Image decoded;
        bool staysDecoded = false;
        /// The largest copy kept, when kept.
        int keptFrom = LEVELS;
        bool isDamaged = false;
        long lastDrawn = 0;
        long lastUploaded = 0;
    };

    struct KeptGlyph {
        std::shared_ptr<Font> font;
        unsigned index;
        double pixelSize;
        double outline;
        Stay stay;
    };

    static int levelFor(double scale);
    void upload(const Picture& picture, Entry& entry, int level);
    void uploadKept();
    void sweep();

    Atlas _atlas;
    /// By the pictures' indexes.
    std::vector<Entry> _pictures;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    /// By the pictures' indexes, for uploading them again after the atlas has started again.
    std::vector<Picture> _keptPictures;
    std::vector<KeptGlyph> _keptGlyphs;
    /// Their places in `_keptGlyphs`.
    std::unordered_map<std::uint64_t, std::size_t> _keptGlyphKeys;
    Region _white;
    long _frame = 0;
    int _pagesNeeded = 0;
    int _uploads = 0;
    int _fileReads = 0;
};

} // namespace moru::host
