#include "battle_node/field_preload.h"

#include "battle_logic/battle_info.h"
#include "battle_node/field_res.h"
#include "battle_node/number_label.h"
#include "battle_node/show_moru.h"
#include "data/cfg_monster.h"
#include "data/cfg_moru.h"
#include "host/render/assets.h"
#include "tool/resources.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/effect_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {
namespace {

struct Folder {
    std::string_view path;
    /// The most that its pictures are enlarged by on the field.
    double largestScale;
};

/// Hardly anything in them is not needed by some match, and they are small. Glows and flashes are stretched.
constexpr std::array PICTURE_FOLDERS{Folder{"monster", 1}, Folder{"creature", 1}, Folder{"bullet", 1},
                                     Folder{"status", 1},  Folder{"effect", 3},   Folder{"sprite_frame", 1}};

void preloadFolder(const Folder& folder)
{
    const std::filesystem::path& root = resources::packagedRoot();
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder.path, unreadable))
        if (entry.path().extension() == ".png")
            host::Picture::preload(entry.path().lexically_relative(root).generic_string(), folder.largestScale);
}

/// A layout or particle file is parsed only once, so building one and dropping it is enough.
void preloadEffects(const auto& names)
{
    for (const auto& name : names)
        CsbEffectManager::createNode(name);
}

void preloadMoru(int qxType)
{
    // A merge raises the star count, and more stars are drawn with other pips.
    for (int star = 1; star <= MAX_STAR_NUM; ++star) {
        const auto icon = host::make<ShowMoru>();
        icon->setData(qxType, star);
        // An icon swells when it is merged or upgraded.
        gUITool::preloadPictures(*icon, 2);
    }

    const MoruRow& row = loadCfg<cfg_moru>().at(qxType);
    preloadEffects(row.csbEffect);
    if (!row.statusEffect.empty())
        CsbEffectManager::createNode(row.statusEffect);
    for (const std::string& name : row.particle)
        gEffectTool::createParticle(name);
}

/// Hit points, damage and SP are numbers of a few sizes, scaled by the looks of the hits.
void preloadNumbers()
{
    for (const double fontSize : {HP_FONT_SIZE, FLYING_FONT_SIZE})
        host::Assets::current().requestPreload("SP +0123456789", createNumberLabel(fontSize)->getStyle());
}

} // namespace

void preloadBattleField(const BattleInfo& info)
{
    host::Assets::current().startKeeping();
    preloadNumbers();
    for (const Folder& folder : PICTURE_FOLDERS)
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

void releaseBattleField()
{
    host::Assets::current().releasePreloads();
}

} // namespace moru
