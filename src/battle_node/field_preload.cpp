#include "battle_node/field_preload.h"

#include "battle_logic/battle_info.h"
#include "battle_node/field_res.h"
#include "battle_node/show_moru.h"
#include "data/cfg_monster.h"
#include "data/cfg_moru.h"
#include "tool/resources.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/effect_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {
namespace {

/// Hardly anything in them is not needed by some match, and they are small.
constexpr std::array PICTURE_FOLDERS{"monster", "creature", "bullet", "status", "effect", "sprite_frame"};

void preloadFolder(std::string_view folder)
{
    const std::filesystem::path& root = resources::packagedRoot();
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, unreadable))
        if (entry.path().extension() == ".png")
            host::Picture::preload(entry.path().lexically_relative(root).generic_string());
}

/// A layout or particle file is parsed only once, so building one and dropping it is enough.
void preloadEffects(const auto& names)
{
    for (const auto& name : names)
        CsbEffectManager::createNode(name);
}

void preloadMoru(int qxType)
{
    const auto icon = host::make<ShowMoru>();
    icon->setData(qxType);
    gUITool::preloadPictures(*icon);

    const MoruRow& row = loadCfg<cfg_moru>().at(qxType);
    preloadEffects(row.csbEffect);
    if (!row.statusEffect.empty())
        CsbEffectManager::createNode(row.statusEffect);
    for (const std::string& name : row.particle)
        gEffectTool::createParticle(name);
}

} // namespace

void preloadBattleField(const BattleInfo& info)
{
    for (const char* folder : PICTURE_FOLDERS)
        preloadFolder(folder);

    preloadEffects(field_res::EFFECTS);
    gEffectTool::createBattleSpriteFrame(field_res::BULLET_BOOM);
    gEffectTool::createParticle(field_res::BOSS_STRIKE_PARTICLE);
    gEffectTool::createMoruEnterEffect({}, {});

    for (const auto& [type, skill] : loadCfg<cfg_boss_skill>()) {
        preloadEffects(skill.selfEffect);
        preloadEffects(skill.skillEffect);
    }
    for (const PlayerBattleInfo& player : info.playerInfoList)
        for (const auto& ball : player.balls)
            preloadMoru(ball.qxType);
}

} // namespace moru
