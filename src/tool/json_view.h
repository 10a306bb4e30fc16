/// Checked reading of JSON into typed values. Every error names the file and the way to the field.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moru {

/// Data that is missing or malformed. Its text is one line, fit to show.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reading was given up at a stop request, which says nothing of the data.
class ReadingStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonDocument;
struct JsonMember;

/// One value inside a JsonDocument, valid while the document lives. Whatever does not fit throws DataError.
class JsonView {
public:
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// A field that must be there.
    JsonView operator[](std::string_view key) const;
    /// A field that may be absent or null.
    std::optional<JsonView> find(std::string_view key) const;
    std::vector<JsonView> elements() const;
    /// An object's fields, ordered by key.
    std::vector<JsonMember> members() const;

    /// The value as bool, int, std::int64_t, float, double or std::string, as a type with a static
    /// `read(const JsonView&)`, or as a vector, array or map (keyed by text or int) of those.
    template <class Value>
    Value as() const
    {
        return convert(std::type_identity<Value>{});
    }

    /// A whole number in [min, max].
    int asInt(int min, int max) const;

    /// The value that the text names.
    template <class Value>
    Value asOneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) const
    {
        const auto text = as<std::string>();
        for (const auto& [name, value] : choices)
            if (name == text)
                return value;
        fail("unknown value \"" + text + '"');
    }

    template <class Value>
    Value get(std::string_view key) const
    {
        return (*this)[key].as<Value>();
    }

    template <class Value>
    std::optional<Value> getOptional(std::string_view key) const
    {
        const auto field = find(key);
        return field ? std::optional(field->as<Value>()) : std::nullopt;
    }

    template <class Value>
    Value getOr(std::string_view key, Value fallback) const
    {
        const auto field = find(key);
        return field ? field->as<Value>() : std::move(fallback);
    }

    /// The value as compact JSON text.
    std::string dump() const;

    /// Throws a DataError about this value.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class JsonDocument;

    JsonView(const JsonDocument& document, const nlohmann::json& value) : _document(&document), _value(&value) {}

    bool convert(std::type_identity<bool>) const;
    int convert(std::type_identity<int>) const;
    std::int64_t convert(std::type_identity<std::int64_t>) const;
    float convert(std::type_identity<float>) const;
    double convert(std::type_identity<double>) const;
    std::string convert(std::type_identity<std::string>) const;

    template <class Record>
    Record convert(std::type_identity<Record>) const
    {
        return Record::read(*this);
    }

    template <class Value>
    std::optional<Value> convert(std::type_identity<std::optional<Value>>) const
    {
        return isNull() ? std::nullopt : std::optional(as<Value>());
    }

    template <class Element>
    std::vector<Element> convert(std::type_identity<std::vector<Element>>) const
    {
        std::vector<Element> list;
        for (const JsonView& element : elements())
            list.push_back(element.as<Element>());
        return list;
    }

    template <class Element, std::size_t Size>
    std::array<Element, Size> convert(std::type_identity<std::array<Element, Size>>) const
    {
        const auto views = elements();
        if (views.size() != Size)
            fail("expected " + std::to_string(Size) + " entries");
        std::array<Element, Size> list{};
        for (std::size_t i = 0; i < Size; ++i)
            list[i] = views[i].as<Element>();
        return list;
    }

    template <class Key, class Element, class Compare>
    std::map<Key, Element, Compare> convert(std::type_identity<std::map<Key, Element, Compare>>) const;

    int numberKey(std::string_view key) const;

    const JsonDocument* _document;
    const nlohmann::json* _value;
};

struct JsonMember {
    std::string_view key;
    JsonView value;
};

template <class Key, class Element, class Compare>
std::map<Key, Element, Compare> JsonView::convert(std::type_identity<std::map<Key, Element, Compare>>) const
{
    std::map<Key, Element, Compare> map;
    for (const JsonMember& member : members()) {
        if constexpr (std::is_same_v<Key, int>)
            map.emplace(member.value.numberKey(member.key), member.value.as<Element>());
        else
            map.emplace(member.key, member.value.as<Element>());
    }
    return map;
}

/// A parsed JSON text and the name that errors call it by.
class JsonDocument {
public:
    /// Throws DataError when the text is not JSON or is nested absurdly deep, and ReadingStopped at a stop request.
    JsonDocument(std::string name, std::string_view text, const std::stop_token& stop = {});
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    static JsonDocument fromFile(const std::filesystem::path& file);
    static JsonDocument fromResource(std::string_view path);

    JsonView root() const { return {*this, *_root}; }

private:
    friend class JsonView;

    std::string _name;
    std::unique_ptr<nlohmann::json> _root;
};

} // namespace moru
