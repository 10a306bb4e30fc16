/// Loads layouts and finds their widgets. Names are the contract between a layout and its screen.
#pragma once

#include "host/node/node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moru {

/// The named nodes under a root, which must outlive it. The inside of a prefab is the prefab's own and is not searched.
class Widgets {
public:
    /// `layout` is what errors call the tree.
    Widgets(host::Node& root, std::string layout) : _root(&root), _layout(std::move(layout)) {}

    host::Node& root() const { return *_root; }

    /// The widget nearest the root. One that is missing or of another type throws DataError naming layout and node.
    /// The prefab of a placeholder "prefab_x-field" goes by the name "field", that of "prefab_x-field-2" by "field-2".
    template <class Widget = host::Node>
    Widget& get(std::string_view name) const
    {
        auto* widget = find<Widget>(name);
        if (!widget)
            fail(name);
        return *widget;
    }

    template <class Widget = host::Node>
    Widget* find(std::string_view name) const
    {
        return dynamic_cast<Widget*>(search(name));
    }

    /// The widgets named by the prefix and 1, 2, … for as long as there are any; there must be the first.
    template <class Widget = host::Node>
    std::vector<Widget*> numbered(const std::string& prefix) const
    {
        std::vector<Widget*> list{&get<Widget>(prefix + "1")};
        while (auto* next = find<Widget>(prefix + std::to_string(list.size() + 1)))
            list.push_back(next);
        return list;
    }

    /// The prefabs of the placeholders "prefab_x-field-1", "prefab_x-field-2", …
    template <class Prefab>
    std::vector<Prefab*> prefabs(const std::string& field) const
    {
        return numbered<Prefab>(field + "-");
    }

    /// The widgets of one branch, for a layout that repeats names.
    Widgets within(std::string_view name) const { return {get(name), _layout}; }

private:
    host::Node* search(std::string_view name) const;
    [[noreturn]] void fail(std::string_view name) const;

    host::Node* _root;
    std::string _layout;
};

namespace gUITool {

/// Makes a prefab for the placeholder of that index; 0 stands for none.
using PrefabFactory = host::NodePtr (*)(int index);

void registerPrefab(std::string_view name, PrefabFactory factory);

template <class Prefab>
void registerPrefab()
{
    registerPrefab(Prefab::PREFAB_NAME, [](int index) -> host::NodePtr {
        if constexpr (std::is_constructible_v<Prefab, int>)
            return host::make<Prefab>(index);
        else
            return host::make<Prefab>();
    });
}

/// The whole tree of a layout file.
host::NodePtr createNodeByCsb(std::string_view path);
/// Only its "rootPanel", detached.
host::NodePtr createWidgetByCsb(std::string_view path);
/// The "rootPanel" of a layout whose name begins "pnl_" or "item_"; the whole tree of any other.
host::NodePtr createUIByCsb(std::string_view folder, std::string_view name);

/// Fills the tree's prefab placeholders, each once, and gives access to its widgets.
Widgets initCommonWidget(host::Node& root, std::string layout);

/// Breadth first, the root included.
host::Node* getChildByName(host::Node& root, std::string_view name);
/// Depth first, each node before its children; those that the function adds to its node are visited too.
void doFuncVisit(host::Node& root, const std::function<void(host::Node&)>& function);

} // namespace gUITool
} // namespace moru
