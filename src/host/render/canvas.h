/// What a node draws on. The renderer batches whatever it is given and drops what lies outside the clip.
#pragma once

#include "host/render/color.h"
#include "host/render/geometry.h"

namespace moru::host {

class Picture;
struct TextLayout;
struct TextStyle;

enum class Blend : std::uint8_t { Normal, Additive };

/// Where and how something is drawn. A node receives its own and derives one for each piece it is made of.
struct Paint {
    /// From the coordinates of the drawing call to those of the scene.
    Transform transform;
    Color color;
    Blend blend = Blend::Normal;
    bool gray = false;

    Paint transformed(const Transform& local) const { return {transform * local, color, blend, gray}; }
    Paint tinted(Color tint) const { return {transform, color * tint, blend, gray}; }
    Paint blended(Blend mode) const { return {transform, color, mode, gray}; }
};

class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    virtual void fillRect(const Rect& area, const Paint& paint) = 0;
    /// Stretches `source`, in the picture's pixels from its bottom left corner, over `area`.
    virtual void drawPart(const Picture& picture, const Rect& source, const Rect& area, const Paint& paint) = 0;
    /// Nine-slice: the corners keep their size (or shrink, when `area` is too small for them), the rest stretches.
    virtual void drawSliced(const Picture& picture, const Insets& borders, const Rect& area, const Paint& paint) = 0;
    virtual void drawText(const TextLayout& layout, const TextStyle& style, const Paint& paint) = 0;

    /// Stretches the whole picture over `area`.
    void drawPicture(const Picture& picture, const Rect& area, const Paint& paint);

    /// Confines drawing to a rectangle of the scene, within the clip in force. Says whether any room is left.
    virtual bool pushClip(const Rect& sceneArea) = 0;
    virtual void popClip() = 0;
};

} // namespace moru::host
