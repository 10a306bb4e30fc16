/*
 * Fills the rows for rankings and battle records through one shared routine. It looks up a
 * player's block by name, with an optional suffix for a second block, and sets the texts, the
 * level icon and the ball tiles. Each row then adds what is its own: a medal, a round, or the
 * result of the match.
 */
#include "ui/item/item_player_rows.h"

#include "battle_logic/battle_info.h"
#include "module/user/user.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <algorithm>

namespace moru {
namespace {

// Tells whether the ball tiles receive the balls' levels or none.
enum class Levels { Shown, Hidden };

/// Fills a player's block, which is hidden until then. The names of a row's second block end in "1".
void showPlayer(const Widgets& row, const pto::PlayerSummary& player, Levels levels, const std::string& suffix = {})
{
    const Widgets block = row.within("spInnerBg" + suffix);
    const pto::BaseInfo& info = player.baseInfo;
    block.root().setVisible(true);
    block.get<host::Label>("textName" + suffix).setString(info.name);
    block.get<host::Label>("textnumHonor" + suffix).setString(std::to_string(info.honor));
    block.get<host::Label>("textHonorLv" + suffix).setString(std::to_string(info.grade));
    block.get<host::Sprite>("spIcon" + suffix).setTexture(gResPathTool::getLevelIconRes(info.grade));
    // This label is optional: a block without it is filled all the same. Its name takes no suffix,
    // unlike the others.
    if (auto* textPlayerLv = block.find<host::Label>("textPlayerLv"))
        textPlayerLv->setString(T("等级:%s", info.grade));

    auto ball = player.balls.begin();
    // Tiles and balls are paired in order. With five tiles and three balls, the first three are
    // filled and the last two hidden; balls beyond the last tile are not shown.
    for (BallSmallItem* tile : block.within("nodeBall" + suffix).prefabs<BallSmallItem>("ball")) {
        tile->setVisible(ball != player.balls.end());
        if (!tile->isVisible())
            continue;
        tile->setData(ball->qxType, levels == Levels::Shown ? std::optional(ball->lv) : std::nullopt);
        ++ball;
    }
}

} // namespace

BattlePvpRankItem::BattlePvpRankItem() : BaseItem(gResPathTool::csb_item, "item_battle_pvp_rank") {}

void BattlePvpRankItem::updateView()
{
    constexpr int medals = 3;
    const int rank = data().rank;
    // Ranks 1 to 3 have a medal, so rank 2 loads "kit/medal_2.png". The rank number is written for
    // every row.
    const bool hasMedal = rank >= 1 && rank <= medals;
    widget<host::Sprite>("spMedal").setTexture(hasMedal ? T("kit/medal_%d.png", rank) : "");
    widget<host::Label>("textRank").setString(std::to_string(rank));
    showPlayer(widgets(), data().player, Levels::Shown);
}

BattleCooperatePvpRankItem::BattleCooperatePvpRankItem()
    : BaseItem(gResPathTool::csb_item, "item_battle_cooperate_pvp_rank")
{}

void BattleCooperatePvpRankItem::updateView()
{
    const auto& players = data().players;
    // Both blocks index into the list, so an empty one must stop here; the row then stays as it
    // was.
    if (players.empty())
        return;
    widget<host::Label>("textTitleDesc").setString(T("回合%s", data().round));
    showPlayer(widgets(), players[0], Levels::Shown);
    if (players.size() > 1)
        showPlayer(widgets(), players[1], Levels::Shown, "1");
}

BattleRecordItem::BattleRecordItem() : BaseItem(gResPathTool::csb_item, "item_battle_record") {}

void BattleRecordItem::initEvent()
{
    // The background gets no action of its own, doesn't scale when pressed and doesn't swallow the
    // touch.
    onClick("spbtnBg", {}, {.isSwallowTouch = false, .scaleOffset = 0});
}

void BattleRecordItem::updateView()
{
    const pto::BattleReport& report = data();
    // Takes the first player whose uid is not the user's. If there is none, the row is left
    // unchanged.
    const auto other = std::ranges::find_if(
        report.players, [](const pto::PlayerSummary& player) { return player.baseInfo.uid != gUser().getUid(); });
    if (other == report.players.end())
        return;
    showPlayer(widgets(), *other, Levels::Hidden);

    const bool isWin = report.isWin != 0;
    const bool isCooperation = report.battleType == static_cast<int>(BATTLE_TYPE::COOPERATION);
    widget<host::Sprite>("imgBg").setTexture(isWin ? "sprite/img_yellowbg.png" : "sprite/img_redbg.png");
    widget<host::Sprite>("spBgState")
        .setTexture(isWin ? "sprite/img_titlebg_yellow.png" : "sprite/img_titlebg_red.png");
    widget<host::Sprite>("spBattleStateIcon")
        .setTexture(isCooperation ? "sprite/item_battle_icon2.png" : "sprite/item_battle_icon1.png");
    // A cooperation match names its round instead of a win or a loss, though isWin still picks
    // both backgrounds.
    widget<host::Label>("textWinState")
        .setString(isCooperation ? T("%s回合", report.round) : T(isWin ? "胜利" : "失败"));
}

} // namespace moru
