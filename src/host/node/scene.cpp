/*
 * Sizes layers to the stage's visible size as they are constructed, and fills a colour layer's
 * rectangle with its tinted fill.
 */
#include "host/node/scene.h"

#include "host/node/stage.h"

namespace moru::host {

Layer::Layer()
{
    Node::setContentSize(Stage::current().getVisibleSize());
}

ColorLayer::ColorLayer(Color fill, Size size) : _fill(fill)
{
    Node::setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint)
{
    canvas.fillRect(getContentRect(), paint.tinted(_fill));
}

} // namespace moru::host
