/// The base of small reusable widgets with a layout of their own, and the pool that keeps spare ones.
#pragma once

#include "tool/scoped_instance.h"
#include "ui/base/base_ui_event_node.h"
#include "ui/tool/res_path_tool.h"

#include <map>

namespace moru {

/// A subclass names itself and its layout in a constant PREFAB_NAME. Listed in app/declare.cpp, it can be placed by
/// a layout's placeholders, which pass their index to a constructor that takes an int.
class BasePrefab : public BaseUIEventNode {
public:
    std::string_view getPrefabName() const { return _prefabName; }
    virtual host::Size getSize() const { return getContentSize(); }
    /// Runs before the prefab goes into the pool.
    virtual void recyle() {}

protected:
    explicit BasePrefab(std::string_view prefabName)
        : UINode(gResPathTool::getPrefabPath(prefabName)), _prefabName(prefabName)
    {}

private:
    std::string_view _prefabName;
};

class PrefabPool : public ScopedInstance<PrefabPool> {
public:
    /// The one returned last, as its last user left it, or else a new one.
    template <std::derived_from<BasePrefab> Prefab>
    std::shared_ptr<Prefab> get()
    {
        auto& free = _free[Prefab::PREFAB_NAME];
        if (free.empty())
            return host::make<Prefab>();
        auto prefab = std::dynamic_pointer_cast<Prefab>(free.back());
        free.pop_back();
        return prefab;
    }

    void recyle(BasePrefab& prefab)
    {
        prefab.recyle();
        _free[prefab.getPrefabName()].push_back(host::share(prefab));
        prefab.removeFromParent();
    }

    void cleanUp(std::string_view prefabName) { _free.erase(prefabName); }
    void cleanUpAll() { _free.clear(); }

private:
    std::map<std::string_view, std::vector<std::shared_ptr<BasePrefab>>> _free;
};

} // namespace moru
