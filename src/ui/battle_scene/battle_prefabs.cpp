/*
 * Draws deck slots from live match objects. A slot keeps a pointer to its template, so after
 * setData a plain updateView shows a new grade or cost.
 */
#include "ui/battle_scene/battle_prefabs.h"

#include "battle_logic/battle_obj/player_obj.h"
#include "module/pto_data/battle_data.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru {
namespace {} // namespace

DeckSlot::DeckSlot(std::string_view prefabName, std::string_view gradeWidget)
    : BasePrefab(prefabName), _grade(widget<host::Label>(gradeWidget))
{}

void DeckSlot::setData(const MoruObj& moruTemplate)
{
    _template = &moruTemplate;
    // Virtual, so an UpgradeMoru also fills in its cost here.
    updateView();
}

void DeckSlot::updateView()
{
    _ball.setData(moruTemplate().getType());
    _grade.setString(T("LV.%d", moruTemplate().getGrade()));
}

void UpgradeMoru::initEvent()
{
    ball().addClickEvent([this] { onBallClick(); });
}

void UpgradeMoru::updateView()
{
    DeckSlot::updateView();
    const bool isMax = moruTemplate().isMaxGrade();
    // At the top grade there is no next cost, so a word takes its place and the icon turns grey.
    _textnumSp.setString(isMax ? T("max") : std::to_string(moruTemplate().getUpgradeCost()));
    _spIcon.setGray(isMax);
}

void UpgradeMoru::showAffordable(std::int64_t sp)
{
    // updateView leaves this frame alone, so call this again after an upgrade as well as after a
    // change of SP, since both can change the answer.
    _spFrame.setVisible(!moruTemplate().isMaxGrade() && sp >= moruTemplate().getUpgradeCost());
}

void UpgradeMoru::onBallClick() const
{
    if (moruTemplate().isMaxGrade())
        gLogger::tellmelog("max_grade");
    else
        battle_data().upgradeMoru(_index);
}

void PlayerSimpleInfo::setData(const PlayerObj& player)
{
    widget<host::Label>("textName").setString(player.getName());
    showPlayerLevel(widgets(), player.getGrade());
}

void showPlayerLevel(const Widgets& widgets, int level)
{
    widgets.get<host::Sprite>("spLevel").setTexture(gResPathTool::getLevelIconRes(level));
    widgets.get<host::Label>("textnumLevel").setString(std::to_string(level));
}

} // namespace moru
