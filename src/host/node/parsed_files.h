/// Remembers what resource files were parsed into, so that each is read once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace moru::host {

class ParsedFiles {
public:
    /// `parse` returns a `Content`, and runs only for a path not yet known. If it throws, nothing is remembered.
    template <class Content, class Parse>
    std::shared_ptr<const Content> get(std::string_view path, const Parse& parse)
    {
        auto& files = _byType[typeid(Content)];
        auto found = files.find(path);
        if (found == files.end())
            found = files.emplace(path, std::make_shared<const Content>(parse())).first;
        return std::static_pointer_cast<const Content>(found->second);
    }

    void clear() { _byType.clear(); }

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> _byType;
};

} // namespace moru::host
