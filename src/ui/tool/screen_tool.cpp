/*
 * Builds the screen's reference points afresh on each call from the director's visible size.
 */
#include "ui/tool/screen_tool.h"

#include "host/director/director.h"

namespace moru {

ScreenTool gScreenTool()
{
    const host::Size size = host::director().getVisibleSize();
    return {size.width, size.height};
}

} // namespace moru
