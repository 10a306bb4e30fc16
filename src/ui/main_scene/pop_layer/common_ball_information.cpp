/*
 * Shows one card's texts, values and upgrade cost, and sends the request to upgrade it. Only the
 * type is kept: refresh fetches the card from the store each time, and a subscription to the
 * cards' replies calls it again. An upgrade press sets a flag, and with it set, a reply also opens
 * the celebration over the refreshed pop-up.
 */
#include "ui/main_scene/pop_layer/common_ball_information.h"

#include "module/pto_data/moru_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/main_scene/pop_layer/ball_upgrade_pop_layer.h"
#include "ui/prefab/prefab_ball_information_item.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/tool/res_bg_tool.h"

namespace moru {
namespace {

constexpr host::Size descSize{500, 120};
constexpr host::Color descInk{26, 20, 64};

/// The skill line: the skill's number at the card's level, written into the skill's text where it has a mark.
std::string skillLine(const MoruClass& card)
{
    const MoruRow& row = card.cfgInfo();
    std::string value = "-";
    // The dash stays when the type has no skill row, the card names no skill or the column is
    // missing. The level is held between 1 and CARD_LEVEL_COUNT before the lookup, so a card at
    // level 0 shows the value of level 1.
    if (const MoruSkillRow* skills = loadCfg<cfg_moru_skill>().find(card.qxType); skills && row.skillDescId)
        if (const auto& column = skills->column(*row.skillDescId))
            value = T("%s", column->byLevel.at(std::clamp(card.level, 1, CARD_LEVEL_COUNT)));
    // Without a text of its own the skill is shown as the bare value.
    return row.skillDesc.empty() ? value : T(row.skillDesc, value);
}

} // namespace

CommonBallInformation::CommonBallInformation()
    : BasePopLayer({.csbPath = "csb/view_node/view_ball_information.csb"}), _ball(widget<BallItem>("ball")),
      _smallBall(widget<BallSmallItem>("smallBall")), _rows(widgets().prefabs<BallInformationIcon>("ballItem")),
      _textDesc(gUITool::textReplaceToLabel(widget<host::Label>("textDesc"), descSize))
{
    _textDesc.enableShadow(descInk, {0, -3});
    _textDesc.enableOutline(descInk, 3);
    _textDesc.setOverflow(host::Overflow::Shrink);
    widget("imgBtnBallUser").setVisible(false);
    // Held in a member of its own, which onExit must release, because the handler uses this
    // pop-up.
    _onCards = moru_data().regPtoCallBack<pto::rpc_client_moru_info>([this] { onCardsChanged(); });
}

void CommonBallInformation::open(int qxType)
{
    if (qxType == 0)
        return;
    const auto popUp = host::make<CommonBallInformation>();
    // The type is set before the pop-up is shown, so that it opens with its card drawn.
    popUp->setData(qxType);
    popUp->popUp();
}

void CommonBallInformation::initEvent()
{
    // Sliding off the button brings back the usual view, and sliding onto it again while still
    // holding returns the other one.
    const auto inside = [this](const host::Touch&, bool isInside) { showEnergyInfo(isInside); };
    const auto off = [this](const host::Touch&) { showEnergyInfo(false); };
    // Ended and cancelled both switch back; without the second, an interrupted touch would leave
    // the rows in the held state.
    gUITool::registerSpecialButton(widget("spbtnInfoUp"), {},
                                   {.beganCallFunc = [this](const host::Touch&) { showEnergyInfo(true); },
                                    .movedCallFunc = inside,
                                    .endedCallFunc = off,
                                    .cancelledCallFunc = off});
    onClick("imgBtnBallUp", [this] { upgrade(); });
}

void CommonBallInformation::setData(int qxType)
{
    _qxType = qxType;
    refresh();
}

void CommonBallInformation::refresh()
{
    const MoruClass* found = moru_data().getQXTypeData(_qxType);
    // An unknown type is only logged, and what was drawn before stays.
    if (!found) {
        gLogger::info(T("no card of moru type %s to show", _qxType));
        return;
    }
    // A copy, so that the whole drawing shows one state of the card and does not lean on the
    // store's pointer.
    const MoruClass card = *found;
    const MoruRow& row = card.cfgInfo();
    widget<host::Label>("textQuality1").setString(gResBgTool::itemMoruQualityName[row.quality]);
    widget<host::Label>("textMoruName").setString(row.name.empty() ? "-" : row.name);
    _textDesc.setString(row.desc + "\n" + skillLine(card));

    // Exactly one of the two balls is visible: the full one takes the whole card, the small one
    // only its type.
    _ball.setVisible(card.isCollected);
    _smallBall.setVisible(!card.isCollected);
    if (card.isCollected)
        _ball.setData(card);
    else
        _smallBall.setData(card.qxType);

    const bool canRise = card.isCollected && card.level < card.maxLv();
    _pnlBottom.setVisible(canRise);
    // What the next level adds: 125 after 120 gives 5, shown as "5%". With a gain of 0 or less the
    // left panel is hidden and its text left alone.
    const int bonus = card.critDamageData(card.level + 1) - card.critDamageData(card.level);
    auto& left = widget("pnlBottomLeft");
    left.setVisible(canRise && bonus > 0);
    if (bonus > 0)
        widget<host::Label>("textnumUpValue").setString(T("%s%%", bonus));

    // The rows are told their place counting from 1, as the index rises before it is passed.
    int index = 0;
    for (BallInformationIcon* row : _rows)
        row->setData(++index, card);

    widget("imgBtnBallUp").setVisible(card.level < card.maxLv());
    // A level without a gold cost shows 0, and a card at its highest level shows "MAX" instead of
    // a number.
    widget<host::Label>("textCost")
        .setString(card.level < card.maxLv() ? std::to_string(card.costGold().value_or(0)) : std::string("MAX"));
}

void CommonBallInformation::showEnergyInfo(bool show)
{
    for (BallInformationIcon* row : _rows)
        row->setEnergyAddNum(show);
}

void CommonBallInformation::upgrade()
{
    if (const MoruClass* card = moru_data().getQXTypeData(_qxType)) {
        // Set before the request goes out, since onCardsChanged reads it to tell an upgrade from
        // other news of the cards.
        _isUpgrade = true;
        card->onUpLevel();
    }
}

void CommonBallInformation::onCardsChanged()
{
    // Runs for every reply, so the pop-up beneath already shows the new state when the celebration
    // covers it.
    refresh();
    if (!_isUpgrade)
        return;
    if (const MoruClass* card = moru_data().getQXTypeData(_qxType)) {
        const auto celebration = host::make<BallUpgradePopLayer>();
        // Given the card before it opens; until then the celebration has no type by which to
        // redraw itself.
        celebration->setData(*card);
        celebration->popUp();
    }
}

void CommonBallInformation::onExit()
{
    BasePopLayer::onExit();
    // Ends the subscription, so that a later reply does not redraw a pop-up that has left the
    // scene.
    _onCards.reset();
}

} // namespace moru
