/*
 * Keeps strings, integers and booleans in memory and in one JSON object on disk. The getters
 * answer from memory alone. The setters go through set(), which locks the folder, reads the file
 * again, changes one entry, writes everything back and only then updates the memory, so another
 * client's changes show here after the next successful set.
 */
#include "host/storage/key_value_store.h"

#include "host/storage/files.h"
#include "tool/json_reader.h"
#include "tool/logger.h"
#include "tool/resources.h"

#include <nlohmann/json.hpp>

namespace moru::host {

// load() reads _file, so that has to be initialised first.
KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)), _entries(load().value_or(Entries{}))
{}

template <typename Type>
Type KeyValueStore::get(std::string_view key, Type fallback) const
{
    // No conversion takes place: getInteger() on a stored string "5" gives the fallback, as for a
    // missing key.
    const auto entry = _entries.find(key);
    const auto* value = entry != _entries.end() ? std::get_if<Type>(&entry->second) : nullptr;
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    return get(key, std::string(fallback));
}

std::int64_t KeyValueStore::getInteger(std::string_view key, std::int64_t fallback) const
{
    return get(key, fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

bool KeyValueStore::setString(std::string_view key, std::string_view value)
{
    // Made a std::string, the type that get() looks for.
    return set(key, std::string(value));
}

bool KeyValueStore::setInteger(std::string_view key, std::int64_t value)
{
    return set(key, value);
}

bool KeyValueStore::setBool(std::string_view key, bool value)
{
    return set(key, value);
}

bool KeyValueStore::set(std::string_view key, Value value)
{
    try {
        // A second client may share the folder: keep what it has stored since we last looked.
        const FolderLock lock(_file.parent_path());
        // When the file is missing or damaged, the entries in memory stand in for it and are
        // written out again.
        auto entries = load().value_or(_entries);
        entries.insert_or_assign(std::string(key), std::move(value));

        auto document = nlohmann::json::object();
        for (const auto& entry : entries)
            std::visit([&](const auto& content) { document[entry.first] = content; }, entry.second);
        writeFileAtomically(_file, document.dump(2));
        // Comes after the writing, so a failure leaves the memory as it was.
        _entries = std::move(entries);
        return true;
    } catch (const std::exception& error) {
        gLogger::error("cannot store", key, error.what());
        return false;
    }
}

std::optional<KeyValueStore::Entries> KeyValueStore::load() const
{
    const auto text = resources::readFile(_file);
    if (!text)
        return std::nullopt;

    // Read by the rule of every other JSON document: one value, and after it white space alone, which a NUL is not.
    const auto read = readJson(*text, DOCUMENT_DEPTH);
    const auto* document = std::get_if<nlohmann::json>(&read);
    if (!document || !document->is_object()) {
        const auto damaged = _file.string() + ".damaged";
        gLogger::error("the key-value store is damaged and is set aside as", damaged);
        std::error_code ignored;
        // Replaces an earlier damaged file. A failure to rename is ignored, and the next
        // successful set overwrites the file.
        std::filesystem::rename(_file, damaged, ignored);
        return std::nullopt;
    }

    Entries entries;
    // Other kinds, such as null, 1.5 or an array, are skipped, so the next set writes the file
    // without them.
    for (const auto& [key, value] : document->items()) {
        if (value.is_string())
            entries.emplace(key, value.get<std::string>());
        else if (value.is_number_integer())
            entries.emplace(key, value.get<std::int64_t>());
        else if (value.is_boolean())
            entries.emplace(key, value.get<bool>());
    }
    return entries;
}

} // namespace moru::host
