/*
 * Derives the files of an emoji from its id, so that 7 has the icon "emoji/7.png" and its skeleton
 * in the folder "emoji/7".
 */
#include "module/emoji/emoji_util.h"

#include "data/cfg_screen.h"
#include "host/layout/skeleton_animation.h"
#include "tool/language.h"

namespace moru::emoji_util {

const std::string& getName(int id)
{
    return loadCfg<cfg_emoji>().at(id).emojiName;
}

std::string getIcon(int id)
{
    return T("emoji/%s.png", id);
}

std::string getJson(int id)
{
    return T("emoji/%s/%s.json", id, id);
}

std::string getAtlas(int id)
{
    return T("emoji/%s/%s.atlas", id, id);
}

std::shared_ptr<host::Node> createNode(int id, double scale, bool loop)
{
    auto node = std::make_shared<host::SkeletonAnimation>(getJson(id), getAtlas(id), scale);
    // The name is fixed, so each emoji's skeleton needs an animation called "animation".
    node->setAnimation("animation", loop);
    return node;
}

} // namespace moru::emoji_util
