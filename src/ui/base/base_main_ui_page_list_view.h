/// The base of the main scene's scrolling pages.
#pragma once

#include "host/widget/list_view.h"
#include "ui/base/base_ui_event_node.h"

namespace moru {

/// A vertical list that lets touches through to the swipe panel beneath it.
class BaseMainUIPageListView : public UINode<host::ListView> {
public:
    explicit BaseMainUIPageListView(host::Size size)
    {
        setContentSize(size);
        setSwallowTouches(false);
    }
};

} // namespace moru
