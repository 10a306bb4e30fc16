/*
 * Shows a picture over the content rectangle, which follows the picture's size until a size is
 * set, and draws it whole or in slices.
 */
#include "host/node/sprite.h"

namespace moru::host {

Sprite::Sprite() : Sprite(Picture()) {}

Sprite::Sprite(std::string_view path) : Sprite(Picture::load(path)) {}

Sprite::Sprite(Picture picture)
{
    setAnchorPoint({0.5, 0.5});
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture)
{
    _picture = std::move(picture);
    if (!_hasOwnSize)
        useNaturalSize();
}

void Sprite::setContentSize(Size size)
{
    _hasOwnSize = true;
    Node::setContentSize(size);
}

void Sprite::useNaturalSize()
{
    _hasOwnSize = false;
    Node::setContentSize(_picture.size());
}

void Sprite::draw(Canvas& canvas, const Paint& paint)
{
    const Rect area = getContentRect();
    // Mirrors about the origin, then shifts back by the full side: with width 40, x = 10 lands at
    // 30, still inside the content.
    const Transform flip{
        {_flippedX ? -1 : 1, 0}, {0, _flippedY ? -1 : 1}, {_flippedX ? area.width : 0, _flippedY ? area.height : 0}};
    const Paint flipped = _flippedX || _flippedY ? paint.transformed(flip) : paint;
    if (_slices == Insets())
        canvas.drawPicture(_picture, area, flipped);
    else
        canvas.drawSliced(_picture, _slices, area, flipped);
}

} // namespace moru::host
