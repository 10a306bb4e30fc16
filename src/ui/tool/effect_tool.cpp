/*
 * Makes frame animations and particle systems for the caller to run or add. An animation is built
 * from its config row at first use and then comes from the director's cache under the same name,
 * while particles are made anew at each call.
 */
#include "ui/tool/effect_tool.h"

#include "data/cfg_battle_sprite_frame.h"
#include "host/director/director.h"
#include "ui/tool/res_path_tool.h"

namespace moru::gEffectTool {

std::optional<host::Action> createBattleSpriteFrame(std::string_view name)
{
    host::AnimationCache& cache = host::director().animations();
    if (auto cached = cache.find(name))
        return host::animate(std::move(cached));

    const SpriteFrameRow* row = loadCfg<cfg_battle_sprite_frame>().find(name);
    // Nothing is cached for an unknown name, so the caller has to handle the empty result each
    // time.
    if (!row)
        return std::nullopt;
    // The row holds milliseconds: 50 gives 0.05 seconds.
    host::Animation animation{.secondsPerFrame = row->interval / 1000};
    // `resPath` is a format that takes the frame number, counted from 1.
    for (int frame = 1; frame <= row->frameCount; ++frame)
        animation.frames.push_back(host::Picture::preload(T(row->resPath, frame)));
    return host::animate(cache.add(std::string(name), std::move(animation)));
}

std::shared_ptr<host::ParticleSystem> createParticle(std::string_view name)
{
    auto particle = host::make<host::ParticleSystem>(gResPathTool::getParticalPath(name));
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

std::shared_ptr<host::ParticleSystem> createMoruEnterEffect(host::Color color, host::Vec2 position)
{
    auto particle = createParticle("zhtx_1p");
    particle->setPosition(position);
    // Start and end colour are the same and opaque, so the particles neither change colour nor
    // fade, whatever the alpha of `color`.
    particle->setStartColor(color.withAlpha(255));
    particle->setEndColor(color.withAlpha(255));
    return particle;
}

std::shared_ptr<host::ParticleSystem> createCsbEffectTest()
{
    return createParticle("zdtx_21_p");
}

} // namespace moru::gEffectTool
