/// The canvas that draws with OpenGL ES 2: it turns pictures and texts into quads, in the pixels of the window.
#pragma once

#include "host/render/assets.h"
#include "host/render/canvas.h"
#include "host/render/frame_stats.h"
#include "host/render/quad_batcher.h"
#include "host/render/texture_cache.h"
#include "host/render/viewport.h"

#include <functional>

namespace moru::host {

/// Needs a current context all its life.
class Renderer final : private Canvas {
public:
    /// Draws one frame into the back buffer.
    FrameStats render(const Viewport& viewport, const std::function<void(Canvas&)>& paintScene);
    /// The scene's part of the back buffer.
    static Image readPixels(const Viewport& viewport);

private:
    void fillRect(const Rect& area, const Paint& paint) override;
    void drawPart(const Picture& picture, const Rect& source, const Rect& area, const Paint& paint) override;
    void drawSliced(const Picture& picture, const Insets& borders, const Rect& area, const Paint& paint) override;
    void drawText(const TextLayout& layout, const TextStyle& style, const Paint& paint) override;
    bool pushClip(const Rect& sceneArea) override;
    void popClip() override;

    void preload(const Assets::Preloads& preloads);
    /// From here on, paints map to the pixels of the window.
    Paint inPixels(Paint paint) const;
    bool shows(const Rect& area, const Paint& paint) const;
    void addGlyphs(const TextLayout& layout, double pixelsPerUnit, double outline, const Paint& paint);
    /// `source` is in the pixels of an image `height` pixels high, from its bottom left corner.
    void addQuad(const Region& region, double height, const Rect& source, const Rect& area, const Paint& paint);

    TextureCache _textures;
    QuadBatcher _batcher;
    Transform _sceneToPixels;
    std::vector<Rect> _clips;
};

} // namespace moru::host
