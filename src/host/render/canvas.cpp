/*
 * Draws a whole picture by giving `drawPart` a source rectangle that covers its full size.
 */
#include "host/render/canvas.h"

#include "host/render/picture.h"

namespace moru::host {

void Canvas::drawPicture(const Picture& picture, const Rect& area, const Paint& paint)
{
    drawPart(picture, {{}, picture.size()}, area, paint);
}

} // namespace moru::host
