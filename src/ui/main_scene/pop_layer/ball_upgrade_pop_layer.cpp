/*
 * Fills the celebration with one card: its ball, pictures chosen by quality, level and progress.
 * setData keeps a copy of the card, and updateView uses that copy's type to fetch the current card
 * and draw it again. The base runs the timing and closes the pop-up.
 */
#include "ui/main_scene/pop_layer/ball_upgrade_pop_layer.h"

#include "host/widget/loading_bar.h"
#include "module/pto_data/moru_data.h"
#include "tool/language.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/tool/res_bg_tool.h"

namespace moru {
namespace {

inline constexpr gResBgTool::ByQuality characterRes{
    {"sprite/page_ball/ball_char1.png", "sprite/page_ball/ball_char2.png", "sprite/page_ball/ball_char3.png",
     "sprite/page_ball/ball_char4.png"}};

} // namespace

// The node that rocks is also the one to which the base adds the burst.
BallUpgradePopLayer::BallUpgradePopLayer() : CelebrationPopLayer("csb/view_node/view_ball_upgrade.csb", "nodeTop") {}

void BallUpgradePopLayer::updateView()
{
    // Does nothing before the first setData, and keeps the last drawing if the store has no card
    // of that type.
    if (const MoruClass* card = _data ? moru_data().getQXTypeData(_data->qxType) : nullptr)
        setData(*card);
}

void BallUpgradePopLayer::setData(const MoruClass& record)
{
    _data = record;
    auto& ball = _center.get<PrefabCommonBall>("ball");
    ball.setData(record.qxType);
    // Read from the ball only after its setData, since the quality follows from the type just set.
    const int quality = ball.getQuality();
    auto& spChar = _center.get<host::Sprite>("spChar");
    spChar.setTexture(characterRes[quality]);
    _center.get<host::Sprite>("spArrow").setTexture(gResBgTool::itemMoruArrowBg[quality]);
    auto& bar = _center.get<host::LoadingBar>("lbProgress");
    bar.setTexture(gResBgTool::itemMoruProgressBg[quality]);

    auto& spProgress = _center.get("spProgress");
    // A card not yet collected has no level or progress to show, so the ball is drawn disabled and
    // the rest hidden.
    if (!record.isCollected) {
        _isFullLv = false;
        spChar.setVisible(false);
        spProgress.setVisible(false);
        ball.setEnable(false);
        return;
    }
    const CardProgress progress = CardProgress::of(record);
    _isFullLv = progress.isFullLv;
    _center.get<host::Label>("textnumLv").setString(progress.level);
    _center.get<host::Label>("textnumProgress").setString(progress.counter);
    bar.setPercent(progress.percent);
    // Shown again explicitly, because an earlier drawing of this same pop-up may have hidden them.
    spChar.setVisible(true);
    spProgress.setVisible(true);
    ball.setEnable(true);
}

} // namespace moru
