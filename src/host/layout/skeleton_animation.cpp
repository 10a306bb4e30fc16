/*
 * Builds a bone tree from a skeleton file as a child node and plays named animations on that
 * child, which keeps them apart from the node's own actions.
 */
#include "host/layout/skeleton_animation.h"

#include "host/layout/blueprint.h"
#include "host/node/stage.h"
#include "tool/logger.h"

namespace moru::host {

SkeletonAnimation::SkeletonAnimation(std::string_view skeletonPath, std::string_view atlasPath, double scale)
{
    try {
        const auto blueprint = Stage::current().parsedFiles().get<Blueprint>(skeletonPath, [&] {
            const auto atlas = JsonDocument::fromResource(atlasPath);
            return Blueprint::load(skeletonPath, [&](const JsonView& name) {
                return Picture::load(atlas.root().get<std::string>(name.as<std::string>()));
            });
        });
        _bones = blueprint->build({});
        _timeline = Timeline(blueprint->timeline);
        addChild(_bones).setScale(_bones->getScaleX() * scale, _bones->getScaleY() * scale);
    } catch (const DataError& error) {
        gLogger::error(error.what());
    }
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop)
{
    // Empty after a failed load, when `_bones` may be null too.
    if (!_timeline)
        return;
    // Two playbacks on the same bones would both pose them, so the old one goes first.
    _bones->stopAllActions();
    _bones->runAction(_timeline->play(name, loop));
}

} // namespace moru::host
