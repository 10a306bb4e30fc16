/// The player's persistent settings: texts, integers and flags by key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace moru::host {

/// Every change is on disk when its setter returns true. When it cannot be written, the setter logs why, returns
/// false and changes nothing. A damaged file is set aside and the store starts empty.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    /// A key that is absent, or holds another type, gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    bool setString(std::string_view key, std::string_view value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setBool(std::string_view key, bool value);

private:
    using Value = std::variant<std::string, std::int64_t, bool>;
    using Entries = std::map<std::string, Value, std::less<>>;

    template <typename Type>
    Type get(std::string_view key, Type fallback) const;
    bool set(std::string_view key, Value value);
    std::optional<Entries> load() const;

    std::filesystem::path _file;
    Entries _entries;
};

} // namespace moru::host
