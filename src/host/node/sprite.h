/// A node that shows a picture, whole or nine-sliced.
#pragma once

#include "host/node/node.h"
#include "host/render/picture.h"

namespace moru::host {

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);
    explicit Sprite(Picture picture);

    /// The content takes the picture's size, unless a size was set. An empty path shows nothing.
    void setTexture(std::string_view path) { setPicture(Picture::load(path)); }
    const std::string& getTexturePath() const { return _picture.path(); }
    void setPicture(Picture picture);
    const Picture& getPicture() const { return _picture; }

    /// Stretches this picture and later ones to the size.
    void setContentSize(Size size) override;
    /// Goes back to taking the size of the picture.
    void useNaturalSize();

    /// The borders, in the picture's pixels, that keep their size when the sprite is stretched.
    void setSlices(const Insets& borders) { _slices = borders; }
    const Insets& getSlices() const { return _slices; }

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Picture _picture;
    Insets _slices;
    bool _hasOwnSize = false;
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace moru::host
