/*
 * Draws one frame: it turns rectangles, pictures and text in scene units into quads in window
 * pixels and hands them to the batcher. `render` sets the scene's transform and the lowest clip
 * before preloading and painting, because every drawing method reads them. Each of those methods
 * maps its paint with `inPixels`, drops what `shows` finds invisible, fetches a region from the
 * texture cache and ends in `addQuad`. Nothing reaches the window until `render` flushes the
 * batcher after the scene is painted.
 */
#include "host/render/renderer.h"

#include "host/render/assets.h"
#include "host/render/text_layout.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>

namespace moru::host {
namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Halves always go up, also below zero: 0.5 gives 1 and -0.5 gives 0. Rounding away from zero
// would make the step between those two points 2 instead of 1.
Vec2 rounded(Vec2 point)
{
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

Color vertexColor(const Paint& paint)
{
    const std::uint8_t alpha = paint.color.a;
    Color color = paint.color * Color{alpha, alpha, alpha};
    // The alpha is dropped only after the channels were multiplied by it, so it still sets how
    // much light is added.
    if (paint.blend == Blend::Additive)
        color.a = 0;
    return color;
}

/// Where one side of a nine-slice is cut. Borders that together are longer than the side shrink in proportion.
std::array<double, 4> cuts(double start, double length, double firstBorder, double secondBorder)
{
    // With a length of 30 and borders of 40 and 20, the share is 0.5 and the cuts from 0 are 0,
    // 20, 20 and 30, which leaves the middle empty. Borders of 0 on a length of 0 take the share
    // of 1 and avoid dividing by zero.
    const double borders = firstBorder + secondBorder;
    const double share = borders > length ? length / borders : 1;
    return {start, start + firstBorder * share, start + length - secondBorder * share, start + length};
}

Rect between(const std::array<double, 4>& xs, int column, const std::array<double, 4>& ys, int row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

/// Glyphs are rasterised for three magnifications only, or a text that grows would fill the atlas frame by frame.
constexpr std::array RASTER_STEPS{0.5, 1.0, 2.0};

// Gives one of `RASTER_STEPS` and nothing between, because `preload` prepares glyphs at just those
// steps. A magnification of 1.2 takes the step 1.0 and stretches its glyphs by 1.2.
double rasterStep(double magnification)
{
    if (magnification < 0.55)
        return RASTER_STEPS[0];
    return magnification < 1.35 ? RASTER_STEPS[1] : RASTER_STEPS[2];
}

} // namespace

FrameStats Renderer::render(const Viewport& viewport, const std::function<void(Canvas&)>& paintScene)
{
    const auto started = Clock::now();
    _sceneToPixels = viewport.sceneToPixels();
    _clips = {viewport.area()};
    _textures.beginFrame();
    preload(Assets::current().takePreloads());
    paintScene(*this);

    const auto built = Clock::now();
    // The counts must be taken before the flush, which empties the batcher. Each batch becomes one
    // draw call.
    FrameStats stats{_batcher.batchCount(), _batcher.quadCount(), secondsBetween(started, built)};
    stats.uploads = _textures.uploads();
    stats.fileReads = _textures.fileReads();
    _batcher.flush(viewport.windowPixels());
    stats.driverSeconds = secondsBetween(built, Clock::now());
    return stats;
}

void Renderer::preload(const Assets::Preloads& preloads)
{
    // Releasing comes before anything is kept or preloaded below, so that it cannot touch what
    // this frame asks for.
    if (preloads.releasesFirst)
        _textures.release();
    // What the main scene left in the atlas would push part of what is kept onto another page, and every change of
    // page between two quads costs a draw call.
    if (preloads.startsKeeping)
        _textures.restartAtlas();
    for (const auto& [picture, largestScale] : preloads.keptPictures)
        _textures.keep(picture, _sceneToPixels.magnification() * largestScale);
    for (const auto& [picture, scale] : preloads.pictures)
        _textures.preload(picture, _sceneToPixels.magnification() * scale);
    // Prepares a text as `drawText` will ask for it. With a `stay` the glyphs are preloaded for
    // that long; without one they are fetched as ordinary drawing would fetch them.
    const auto preloadGlyphs = [this](const std::string& text, const TextStyle& style,
                                      std::optional<TextureCache::Stay> stay) {
        const TextLayout layout = layOutText(text, style);
        // A glyph that the font lacks comes from the text font.
        const std::shared_ptr<Font>& fallback = Assets::current().font(TEXT_FONT);
        // How far the text will be magnified is not known yet, so all the steps are prepared.
        for (const double step : RASTER_STEPS) {
            const double pixelsPerUnit = _sceneToPixels.magnification() * step;
            for (const PlacedGlyph& placed : layout.glyphs) {
                const std::shared_ptr<Font>& font = placed.font == layout.font.get() ? layout.font : fallback;
                // The fill uses the plain shape; the shadow and the outline use the grown one.
                for (const double outline : {0.0, style.outlineWidth}) {
                    // Size and outline are multiplied out just as in `addGlyphs`; if one changes,
                    // the other must follow, or the prepared glyphs would not be those that are
                    // drawn.
                    const double pixelSize = layout.fontSize * pixelsPerUnit;
                    if (stay)
                        _textures.preloadGlyph(font, placed.index, pixelSize, outline * pixelsPerUnit, *stay);
                    else if (font)
                        _textures.glyph(*font, placed.index, pixelSize, outline * pixelsPerUnit);
                }
            }
        }
    };
    for (const auto& [text, style] : preloads.texts)
        preloadGlyphs(text, style, TextureCache::Stay::UntilReleased);
    for (const auto& [text, style] : preloads.lastingTexts)
        preloadGlyphs(text, style, TextureCache::Stay::ForGood);
    for (const auto& [text, style] : preloads.passingTexts)
        preloadGlyphs(text, style, std::nullopt);
}

Image Renderer::readPixels(const Viewport& viewport)
{
    const Rect& area = viewport.area();
    Image image(static_cast<int>(area.width), static_cast<int>(area.height));
    // An empty image has no first pixel whose address could be passed on.
    if (image.isEmpty())
        return image;
    glReadPixels(static_cast<int>(area.x), static_cast<int>(area.y), image.width(), image.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, &image.at(0, 0));
    // OpenGL gives the bottom row first and an image starts at the top, so the rows are swapped in
    // pairs. With 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    return image;
}

void Renderer::fillRect(const Rect& area, const Paint& paint)
{
    // The empty source and the height of 0 make all four corners sample the same point of the
    // white region, so the paint alone gives the colour.
    if (const Paint onScreen = inPixels(paint); shows(area, onScreen))
        addQuad(_textures.white(), 0, {}, area, onScreen);
}

void Renderer::drawPart(const Picture& picture, const Rect& source, const Rect& area, const Paint& paint)
{
    const Paint onScreen = inPixels(paint);
    if (!picture || source.size().isEmpty() || !shows(area, onScreen))
        return;
    // Screen pixels per picture pixel, on the axis that is stretched more, so that neither side
    // lacks detail. A source 200 wide drawn 50 wide under a factor of 2 gives 2 * 50 / 200 = 0.5.
    // Empty sources were turned away above, as this divides by their size.
    const double scale = std::max(onScreen.transform.xAxis.length() * std::abs(area.width) / source.width,
                                  onScreen.transform.yAxis.length() * std::abs(area.height) / source.height);
    addQuad(_textures.picture(picture, scale), picture.size().height, source, area, onScreen);
}

void Renderer::drawSliced(const Picture& picture, const Insets& borders, const Rect& area, const Paint& paint)
{
    const Paint onScreen = inPixels(paint);
    if (!picture || area.size().isEmpty() || !shows(area, onScreen))
        return;

    // All nine pieces come from the same reduced copy, or their seams would show.
    const Region& region = _textures.picture(picture, onScreen.transform.magnification());
    const Size size = picture.size();
    // One picture pixel is one design unit, so the same borders cut both the source and the
    // target, and the corners keep their size. Rows count from the bottom, hence the bottom border
    // comes first.
    const auto sourceXs = cuts(0, size.width, borders.left, borders.right);
    const auto sourceYs = cuts(0, size.height, borders.bottom, borders.top);
    const auto xs = cuts(area.x, area.width, borders.left, borders.right);
    const auto ys = cuts(area.y, area.height, borders.bottom, borders.top);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect piece = between(xs, column, ys, row); !piece.size().isEmpty())
                addQuad(region, size.height, between(sourceXs, column, sourceYs, row), piece, onScreen);
}

void Renderer::drawText(const TextLayout& layout, const TextStyle& style, const Paint& paint)
{
    const Paint onScreen = inPixels(paint);
    // Outlines, shadows and overhanging glyphs may reach past the layout's bounds, so one font
    // size is allowed on every side.
    if (layout.glyphs.empty() || !shows(layout.bounds.inflated(layout.fontSize), onScreen))
        return;

    // The step depends on the paint's own magnification alone; the scene's is multiplied in
    // exactly, whatever the size of the window.
    const double pixelsPerUnit = _sceneToPixels.magnification() * rasterStep(paint.transform.magnification());
    const auto addLayer = [&](Color color, double outline, Vec2 offset) {
        if (color.a == 0)
            return;
        // The layer is laid out in glyph pixels, so its transform first scales them back to design
        // units. With a scene factor of 1.5 and a paint factor of 1, a glyph has 1.5 pixels per
        // unit and each of them covers one screen pixel.
        Paint layer = onScreen.tinted(color).transformed({{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}, offset});
        // Glyphs are sharp only when their pixels fall on those of the screen.
        layer.transform.origin = rounded(layer.transform.origin);
        addGlyphs(layout, pixelsPerUnit, outline, layer);
    };
    // Later layers cover earlier ones, so the order is shadow, outline, fill. The shadow is cast
    // by the outlined shape.
    addLayer(style.shadowColor, style.outlineWidth, style.shadowOffset);
    if (style.outlineWidth > 0)
        addLayer(style.outlineColor, style.outlineWidth, {});
    addLayer(style.color, 0, {});
}

void Renderer::addGlyphs(const TextLayout& layout, double pixelsPerUnit, double outline, const Paint& paint)
{
    for (const PlacedGlyph& placed : layout.glyphs) {
        const auto& glyph =
            _textures.glyph(*placed.font, placed.index, layout.fontSize * pixelsPerUnit, outline * pixelsPerUnit);
        // Each glyph's whole bitmap is drawn at its own pixel size. Its position is rounded before
        // the bitmap's offset is added, which keeps it on the pixel grid of the layer.
        const Size size = glyph.area.size();
        addQuad(glyph.region, size.height, {{}, size},
                {rounded(placed.position * pixelsPerUnit) + glyph.area.origin(), size}, paint);
    }
}

// The clip is pushed even when the result is false, so each call needs its `popClip`. False means
// that nothing drawn inside could show.
bool Renderer::pushClip(const Rect& sceneArea)
{
    const Rect exact = _sceneToPixels.bounds(sceneArea);
    const Vec2 corner = rounded(exact.origin());
    // Rounds the far edges rather than the size, so that neighbours meet without a gap: 0 to 10.4
    // and 10.4 to 20.8 become 0 to 10 and 10 to 21.
    const Vec2 extent = rounded({exact.right(), exact.top()}) - corner;
    // Intersecting with the clip below means that a nested clip can only narrow.
    _clips.push_back(_clips.back().intersection({corner, {extent.x, extent.y}}));
    return !_clips.back().size().isEmpty();
}

// The first clip, set by `render`, must stay, since `shows` and `addQuad` read the last one.
void Renderer::popClip()
{
    _clips.pop_back();
}

Paint Renderer::inPixels(Paint paint) const
{
    // The scene's map stands on the left because it is applied last, after the paint's own
    // transform.
    paint.transform = _sceneToPixels * paint.transform;
    return paint;
}

// Tests the upright box around the mapped area, so a turned shape near a corner of the clip may
// pass though none of it shows; the scissor then cuts it off.
bool Renderer::shows(const Rect& area, const Paint& paint) const
{
    const Rect bounds = paint.transform.bounds(area);
    return paint.color.a != 0 && !bounds.size().isEmpty() && bounds.overlaps(_clips.back());
}

// `height` is that of the whole picture or glyph. Sources count from the bottom and textures from
// the top, so with a height of 64 the source's bottom edge at 0 lies 64 pixels below the region's
// corner.
void Renderer::addQuad(const Region& region, double height, const Rect& source, const Rect& area, const Paint& paint)
{
    if (!region)
        return;
    const Color color = vertexColor(paint);
    const auto vertex = [&](double x, double y, double sourceX, double sourceY) {
        const Vec2 point = paint.transform.apply({x, y});
        return QuadBatcher::Vertex{static_cast<float>(point.x), static_cast<float>(point.y),
                                   static_cast<float>(region.corner.x + sourceX * region.pixel.x),
                                   static_cast<float>(region.corner.y + (height - sourceY) * region.pixel.y), color};
    };
    // Blending is off only for an opaque region under a full alpha. Additive paint has an alpha of
    // 0 by now, so it always blends. The corners must keep the order that the batcher's indices
    // expect.
    _batcher.add({region.texture, _clips.back(), !region.isOpaque || color.a != 255, paint.gray},
                 {vertex(area.x, area.y, source.x, source.y), vertex(area.right(), area.y, source.right(), source.y),
                  vertex(area.x, area.top(), source.x, source.top()),
                  vertex(area.right(), area.top(), source.right(), source.top())});
}

} // namespace moru::host
