/// The picture of a notice, with the box that keeps it from showing again.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class NoticePanel final : public BasePopLayer {
public:
    explicit NoticePanel(int type) : BasePopLayer({.csbPath = "csb/view_node/view_notice.csb"}), _type(type) {}

    static void open(int type = 1) { openPopUp<NoticePanel>(type); }

private:
    void initView() override;

    int _type;
};

} // namespace moru
