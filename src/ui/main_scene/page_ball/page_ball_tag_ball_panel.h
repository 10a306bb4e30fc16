/// The collection sub-tab: a list of the owned moru's section above that of the moru still to get.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_section.h"

namespace moru {

class PageBallTagBallPanel final : public BaseMainUIPageListView {
public:
    explicit PageBallTagBallPanel(host::Node& container);

    /// Lays the list out for the new heights of its sections.
    void updataPageBall();

    const std::vector<std::shared_ptr<TagBallSection>>& sections() const { return _pnlList; }

private:
    void initUI() override;
    void regEvent() override;
    void unRegEvent() override;

    std::vector<std::shared_ptr<TagBallSection>> _pnlList;
};

} // namespace moru
