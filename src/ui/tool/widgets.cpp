/*
 * Fills the prefab placeholders of a loaded layout and finds nodes in it by name. Prefab factories
 * must be registered before initCommonWidget walks the tree, which swaps each placeholder's name
 * for a "createdPrefab" one and hands its field name to the new child. The search relies on that
 * new name to tell where a prefab's inside begins.
 */
#include "ui/tool/widgets.h"

#include "host/layout/layout.h"
#include "tool/json_view.h"
#include "tool/logger.h"

#include <charconv>
#include <map>

namespace moru {
namespace {

// Must not begin with "prefab", or initCommonWidget would fill the same placeholder again.
constexpr std::string_view filledPlaceholder = "createdPrefab";

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, gUITool::PrefabFactory, std::less<>> prefabList;

/// Takes the text up to the next "-" off the name.
std::string_view takePiece(std::string_view& name)
{
    // "prefab_x-field-2" gives "prefab_x", then "field", and leaves "2". Without a "-" the whole
    // name is taken, and the minimum below keeps the cut inside it.
    const std::string_view piece = name.substr(0, name.find('-'));
    name.remove_prefix(std::min(piece.size() + 1, name.size()));
    return piece;
}

void tryToAutoCreatePrefab(host::Node& placeholder)
{
    std::string_view name = placeholder.getName();
    const std::string_view prefabName = takePiece(name);
    const std::string field(takePiece(name));
    int index = 0;
    // With no number in the name, the index stays 0.
    std::from_chars(name.data(), name.data() + name.size(), index);

    const auto factory = prefabList.find(prefabName);
    if (factory == prefabList.end()) {
        // The placeholder keeps its name, so a later initCommonWidget tries it again.
        gLogger::log("No prefab name is [%s], auto create failed!", prefabName);
        return;
    }
    const std::string number = index == 0 ? "" : std::to_string(index);
    placeholder.addChild(factory->second(index)).setName(index == 0 ? field : field + "-" + number);
    placeholder.setName(std::string(filledPlaceholder) + number);
}

} // namespace

host::Node* Widgets::search(std::string_view name) const
{
    std::vector<host::Node*> queue{_root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        host::Node* node = queue[next];
        if (node->getName() == name)
            return node;
        // The prefab itself can be found, but its children are not queued. The root is exempt, so
        // a prefab can search its own inside.
        const bool isPrefab = node != _root && node->getParent()->getName().starts_with(filledPlaceholder);
        if (!isPrefab)
            for (const auto& child : node->getChildren())
                queue.push_back(child.get());
    }
    return nullptr;
}

void Widgets::fail(std::string_view name) const
{
    // The second search tells the two failures apart, as find gives null for both.
    throw DataError(T("%s: the node \"%s\" is %s", _layout, name, search(name) ? "of the wrong type" : "missing"));
}

namespace gUITool {

void registerPrefab(std::string_view name, PrefabFactory factory)
{
    // A second factory under the same name replaces the first.
    prefabList.insert_or_assign(std::string(name), factory);
}

host::NodePtr createNodeByCsb(std::string_view path)
{
    gLogger::log("load csb: %s", path);
    return host::loadLayout(path);
}

host::NodePtr createWidgetByCsb(std::string_view path)
{
    const auto tree = createNodeByCsb(path);
    // The shared pointer keeps the panel alive when it leaves its parent and when the rest of the
    // tree is freed on return. A layout without "rootPanel" throws DataError.
    auto panel = host::share(Widgets(*tree, std::string(path)).get("rootPanel"));
    panel->removeFromParent();
    return panel;
}

host::NodePtr createUIByCsb(std::string_view folder, std::string_view name)
{
    const std::string path = T("%s%s.csb", folder, name);
    return name.starts_with("pnl_") || name.starts_with("item_") ? createWidgetByCsb(path) : host::loadLayout(path);
}

Widgets initCommonWidget(host::Node& root, std::string layout)
{
    // A new prefab is added before its placeholder's children are visited, so placeholders inside
    // it are filled in the same walk.
    doFuncVisit(root, [](host::Node& node) {
        if (node.getName().starts_with("prefab"))
            tryToAutoCreatePrefab(node);
    });
    return {root, std::move(layout)};
}

host::Node* getChildByName(host::Node& root, std::string_view name)
{
    return root.findNode(name);
}

void doFuncVisit(host::Node& root, const std::function<void(host::Node&)>& function)
{
    function(root);
    for (const auto& child : root.getChildren())
        doFuncVisit(*child, function);
}

} // namespace gUITool
} // namespace moru
