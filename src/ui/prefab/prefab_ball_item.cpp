/*
 * Works out what a card's level, counter and bar should say, and draws the tile from that. A tile
 * may be given one record after another, so both the collected and the uncollected path set the
 * quality text, the progress strip, the grey state and the full-level flag.
 */
#include "ui/prefab/prefab_ball_item.h"

#include "host/widget/loading_bar.h"
#include "tool/language.h"
#include "ui/tool/res_bg_tool.h"

#include <algorithm>

namespace moru {

CardProgress CardProgress::of(const MoruClass& card)
{
    // At the highest level the spare cards no longer count: the counter reads MAX and the bar is
    // full.
    CardProgress progress{.isFullLv = card.level >= card.maxLv(), .level = T("LV.%d", card.level)};
    if (progress.isFullLv) {
        progress.counter = "MAX";
        progress.percent = 100;
        return progress;
    }
    // Below the quality's first priced level there is no price yet: the bar stays empty and the need reads "-".
    const int need = card.costQXNum().value_or(0);
    progress.counter = need > 0 ? T("%d/%d", card.num, need) : T("%d/-", card.num);
    // With 15 cards of 20 needed the bar stands at 75. With 30 of 20 it stops at 100, though the
    // counter still reads 30/20.
    progress.percent = need > 0 ? std::min(100.0, 100.0 * card.num / need) : 0;
    return progress;
}

BallItem::BallItem() : BasePrefab(PREFAB_NAME)
{
    widget("imgBtnUse").setVisible(false);
    _imgbtnShowFrame.setVisible(false);
}

void BallItem::setData(const MoruClass& record)
{
    _data = record;
    updateView();
}

void BallItem::updateView()
{
    // Needs a record, so it runs only after setData has stored one.
    const MoruClass& card = *_data;
    _ball.setData(card.qxType);
    // Read from the ball after it has its type, because the quality picks the textures below.
    const int quality = _ball.getQuality();
    _spBallBg.setTexture(gResBgTool::itemMoruBg[quality]);
    widget<host::Sprite>("spArrow").setTexture(gResBgTool::itemMoruArrowBg[quality]);
    auto& bar = widget<host::LoadingBar>("lbProgress");
    bar.setTexture(gResBgTool::itemMoruProgressBg[quality]);

    auto& textQuality = widget<host::Label>("textQuality");
    auto& spProgress = widget("spProgress");
    if (!card.isCollected) {
        // Cleared here because the return below skips the progress, and an earlier card may have
        // left it true.
        _isFullLv = false;
        textQuality.setString(gResBgTool::itemMoruQualityName[quality]);
        textQuality.setVisible(true);
        spProgress.setVisible(false);
        gUITool::setSpriteGray(_spBallBg, true);
        _ball.setEnable(false);
        return;
    }

    const CardProgress progress = CardProgress::of(card);
    _isFullLv = progress.isFullLv;
    widget<host::Label>("textnumLv").setString(progress.level);
    widget<host::Label>("textnumProgress").setString(progress.counter);
    const std::optional<int> cost = card.costGold();
    // MAX takes precedence over any price, and a card without a price shows "-".
    widget<host::Label>("textnumCost").setString(_isFullLv ? std::string("MAX") : cost ? std::to_string(*cost) : "-");
    bar.setPercent(progress.percent);
    textQuality.setVisible(false);
    spProgress.setVisible(true);
    gUITool::setSpriteGray(_spBallBg, false);
    _ball.setEnable(true);
}

} // namespace moru
