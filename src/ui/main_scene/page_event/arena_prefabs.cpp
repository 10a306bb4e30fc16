/*
 * Fills the two arena widgets. One shows wins and losses from given numbers or from the arena
 * store; the other shows an offered ball, whose tap passes its type to the store and whose effects
 * follow its quality.
 */
#include "ui/main_scene/page_event/arena_prefabs.h"

#include "module/pto_data/arena_data.h"
#include "ui/tool/csb_effect_manager.h"

namespace moru {

void PrefabArenaInfo::setData(int wins, int losses)
{
    _textnumWin.setString(std::to_string(wins));
    // With two losses, marks 0 and 1 show and a later one is hidden.
    for (std::size_t mark = 0; mark < _loseChecks.size(); ++mark)
        _loseChecks[mark]->setVisible(static_cast<int>(mark) < losses);
}

void PrefabArenaInfo::updateView()
{
    setData(arena_data().win(), arena_data().lose());
}

void PrefabArenaSelectBall::setData(int qxType)
{
    _ball.setData(qxType, 0);
    _ball.addClickEvent([this] { arena_data().selectMoru(getQxType()); });

    // The old effects go first, because a quality outside 2 to 4 returns below without adding new
    // ones.
    _nodeEffTop.removeAllChildren();
    _nodeEffUnder.removeAllChildren();
    const char* tone = nullptr;
    switch (_ball.getQuality()) {
    case 2:
        tone = "blue";
        break;
    case 3:
        tone = "purple";
        break;
    case 4:
        tone = "gold";
        break;
    default:
        return;
    }
    _nodeEffTop.addChild(csb_effect_manager().create(T("vq_quality_%stop", tone), true));
    _nodeEffUnder.addChild(csb_effect_manager().create(T("vq_quality_%sunder", tone), true));
}

} // namespace moru
