/*
 * Both loaders go through one cached `Blueprint` for a path, so a tree and its timeline come from
 * the same parse.
 */
#include "host/layout/layout.h"

#include "host/layout/blueprint.h"
#include "host/node/stage.h"

namespace moru::host {

namespace {

std::shared_ptr<const Blueprint> blueprintOf(std::string_view path)
{
    return Stage::current().parsedFiles().get<Blueprint>(path, [path] {
        return Blueprint::load(path, [](const JsonView& name) { return Picture::load(name.as<std::string>()); });
    });
}

} // namespace

NodePtr loadLayout(std::string_view path)
{
    // Shares in the root's measures are taken of the visible size at this call.
    return blueprintOf(path)->build(Stage::current().getVisibleSize());
}

Timeline loadTimeline(std::string_view path)
{
    return Timeline(blueprintOf(path)->timeline);
}

} // namespace moru::host
