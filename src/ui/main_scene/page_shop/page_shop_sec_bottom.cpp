#include "ui/main_scene/page_shop/page_shop_sec_bottom.h"

namespace moru {

void SecBottom::initEvent()
{
    // Neither has anything behind it on this build; they answer a tap as buttons do.
    for (const char* name : {"spbtnRecover", "spbtnReadMore"})
        onClick(name, [] {}, {.isSwallowTouch = false});
}

} // namespace moru
