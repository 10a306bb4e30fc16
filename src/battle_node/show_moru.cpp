/*
 * Animates the common icon during a match. Each status key has at most one mark in
 * _statusNodeList, made when the status first comes on, and taken out and recycled when it goes
 * off; hideAllStatus() leaves the marks in the map for later use.
 */
#include "battle_node/show_moru.h"

#include "battle_logic/battle_const.h"
#include "battle_node/field_res.h"
#include "data/cfg_moru.h"
#include "host/action/actions.h"
#include "ui/tool/csb_effect_manager.h"

namespace moru {
namespace {

constexpr int SLOWING_TYPE = 41;
constexpr int MARK_Z_ORDER = 50;
constexpr double PULSE_SECONDS = 0.05;

host::NodePtr createMark(int key)
{
    if (key == ShowMoru::LOCK)
        return host::make<host::Sprite>(field_res::LOCK_MARK);
    if (key == SLOWING_TYPE)
        return host::make<host::Sprite>(field_res::SLOWED_MARK);
    return csb_effect_manager().create(loadCfg<cfg_moru>().at(key).statusEffect, true);
}

} // namespace

void ShowMoru::attack(int index)
{
    Pip& pip = *getStar().at(toIndex(index));
    // Ends a pulse that is still running, so that quick attacks each start from the full size.
    pip.stopAllActions();
    pip.setScale(ATTACK_STAR_SCALE);
    pip.runAction(host::scaleTo(PULSE_SECONDS, ORIGIN_STAR_SCALE));
}

void ShowMoru::onStatusChange(int key, bool on)
{
    if (on) {
        host::Node*& mark = _statusNodeList[key];
        if (!mark)
            mark = &addChild(createMark(key), MARK_Z_ORDER);
        mark->setVisible(true);
    } else if (const auto entry = _statusNodeList.extract(key)) {
        // It may have been hidden here, and the pool hands it on as it is.
        entry.mapped()->setVisible(true);
        csb_effect_manager().recycleCsbNode(*entry.mapped());
    }
}

void ShowMoru::hideAllStatus()
{
    for (const auto& [key, mark] : _statusNodeList)
        mark->setVisible(false);
}

void ShowMoru::rotateIcon(int groupSize)
{
    // Otherwise the old endless spin would go on and add to the new one. A turn takes MAX_MORU_NUM
    // / 6 seconds in a group of 2 and half of that in a group of 4.
    spIcon().stopAllActions();
    if (groupSize > 1)
        spIcon().runAction(host::repeatForever(host::rotateBy(MAX_MORU_NUM / (3.0 * groupSize), -360)));
    else
        spIcon().setRotation(0);
}

} // namespace moru
