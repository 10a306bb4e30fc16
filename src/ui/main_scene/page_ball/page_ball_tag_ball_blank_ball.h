/// The section of the moru types not owned yet: grey tiles that open the moru information.
#pragma once

#include "ui/main_scene/page_ball/page_ball_tag_ball_section.h"

#include <map>

namespace moru {

class TagBallBlankBall final : public TagBallSection {
public:
    TagBallBlankBall(int number, host::ListView& list);

private:
    const std::vector<MoruClass>& records() const override;
    void registerTile(BallItem& tile, int position) override;
    void unregisterTile(BallItem& tile) override;

    std::map<const BallItem*, Button> _buttons;
};

} // namespace moru
