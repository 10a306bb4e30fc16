/*
 * Spins a strip of boss tiles that comes to rest on the boss already chosen for the match, then
 * closes and reports roundReady. The start positions are worked out backwards from the fixed
 * distance that the strip travels, so speeds, frame numbers, spacing and wrapping must change
 * together.
 */
#include "ui/battle_scene/random_boss_pop_layer.h"

#include "data/cfg_monster.h"
#include "host/layout/layout.h"
#include "module/pto_data/battle_data.h"
#include "tool/language.h"

#include <array>
#include <cmath>

namespace moru {
namespace {

constexpr const char* layoutPath = "csb/view_node/view_random_boss.csb";
constexpr std::array strip{101, 102, 103, 104, 101, 102, 103, 104};

constexpr int spacing = 270;
constexpr int topSpeed = 135;
constexpr int lastFullSpeedFrame = 14;
constexpr int firstStandingFrame = 86;
constexpr int closingFrame = 140;
constexpr int wrapLimit = 1080;
/// One place fewer than there are tiles, so the last covers the first. The start positions count on that.
constexpr int wrapStep = 7 * spacing;

int speedAt(int frame)
{
    // Full speed up to frame 14, then one less per frame: 134 at frame 15, 64 at frame 85, then a
    // dead stop. That adds up to 8919.
    return frame < firstStandingFrame ? topSpeed - std::max(0, frame - lastFullSpeedFrame) : 0;
}

void placeTile(host::Node& tile, double x)
{
    tile.setPosition(x, 0);
    // Largest in the middle: 1.1 at x 0, 0.6 at 540 to either side.
    tile.setScale((540 - std::abs(x)) / 1080 + 0.6);
}

} // namespace

RandomBossPopLayer::RandomBossPopLayer(MONSTER_TYPE bossType)
    : BasePopLayer({.csbPath = layoutPath, .hasPopAciton = false}), _bossType(bossType)
{}

void RandomBossPopLayer::initView()
{
    const int bossType = static_cast<int>(_bossType);
    // For boss 102 the tiles start at -820. The sixth, also a 102, starts at 530, travels 8919 and
    // wraps five times by 1890, which leaves it at -1, practically the centre.
    const int offset = -(bossType - 102) * spacing - 10;
    int x = offset - 3 * spacing;
    for (const int type : strip) {
        auto& tile = viewNode().add<host::Sprite>("sprite/img_boss_bg.png");
        tile.setName("tile");
        gUITool::setNodeInCenter(tile.add<host::Sprite>(T("monster/%d.png", type)), tile);
        placeTile(tile, x);
        x += spacing;
        _tiles.push_back(&tile);
    }
    widget<host::Label>("textBossName").setString(T(loadCfg<cfg_monster>().at(bossType).name));
}

void RandomBossPopLayer::onUpdate(double /*dt*/)
{
    // Counts updates and ignores the elapsed time, so the strip lands on the same spot at any
    // frame rate.
    if (++_frameCount == closingFrame)
        return popDown();
    if (_frameCount == firstStandingFrame)
        viewNode().runAction(host::loadTimeline(layoutPath).play("default"));

    for (host::Node* tile : _tiles) {
        const double x = tile->getPosition().x + speedAt(_frameCount);
        placeTile(*tile, x > wrapLimit ? x - wrapStep : x);
    }
}

void RandomBossPopLayer::onClosed()
{
    battle_data().roundReady();
}

} // namespace moru
