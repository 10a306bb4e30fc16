/*
 * Parses a text into one tree owned by the document and hands out views, pairs of pointers into
 * that tree, which check a value's kind before converting it. Whole numbers and floats are read as
 * double first and then narrowed under a range check. A mismatch ends in `fail`, which searches
 * the tree from the root for the view's own value to say where it stands. The document must
 * therefore outlive its views.
 */
#include "tool/json_view.h"

#include "tool/json_reader.h"
#include "tool/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace moru {
namespace {

using nlohmann::json;

/// The way from a value down to one inside it. Searched for only when there is an error, so that reading costs nothing.
std::optional<std::string> pathTo(const json& target, const json& from, bool isRoot)
{
    // Compares addresses, not contents, so that an equal value elsewhere in the tree is not
    // mistaken for this one.
    if (&from == &target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    // Counted from 1 for people: a bad "hp" in the third element of a root array reads `row 3:
    // "hp": `, put together from the inside out as the calls return.
    int position = 0;
    for (const auto& item : from.items()) {
        ++position;
        const auto rest = pathTo(target, item.value(), false);
        if (rest && from.is_array())
            return fmt::format("{} {}: {}", isRoot ? "row" : "entry", position, *rest);
        if (rest)
            return fmt::format("\"{}\": {}", item.key(), *rest);
    }
    return std::nullopt;
}

} // namespace

bool JsonView::isNull() const
{
    return _value->is_null();
}

bool JsonView::isBool() const
{
    return _value->is_boolean();
}

bool JsonView::isNumber() const
{
    return _value->is_number();
}

bool JsonView::isString() const
{
    return _value->is_string();
}

bool JsonView::isArray() const
{
    return _value->is_array();
}

bool JsonView::isObject() const
{
    return _value->is_object();
}

JsonView JsonView::operator[](std::string_view key) const
{
    const auto field = find(key);
    if (!field)
        fail(fmt::format("\"{}\": missing", key));
    return *field;
}

std::optional<JsonView> JsonView::find(std::string_view key) const
{
    if (!isObject())
        fail("expected an object");
    // A null field counts as absent, so `operator[]` calls it missing and `getOr` gives its
    // fallback.
    const auto field = _value->find(key);
    if (field == _value->end() || field->is_null())
        return std::nullopt;
    return JsonView(*_document, *field);
}

std::vector<JsonView> JsonView::elements() const
{
    if (!isArray())
        fail("expected a list");
    std::vector<JsonView> views;
    views.reserve(_value->size());
    for (const json& element : *_value)
        views.push_back({*_document, element});
    return views;
}

std::vector<JsonMember> JsonView::members() const
{
    if (!isObject())
        fail("expected an object");
    std::vector<JsonMember> views;
    // Binds to the tree's own map by reference: the key handed out is a view of its text, and
    // `fail` finds the value by its address.
    for (const auto& [key, value] : _value->get_ref<const json::object_t&>())
        views.push_back({key, {*_document, value}});
    return views;
}

int JsonView::asInt(int min, int max) const
{
    // Compared while still 64 bits wide, so 3000000000 is refused instead of wrapping into an int.
    const auto number = as<std::int64_t>();
    if (number < min || number > max)
        fail(fmt::format("expected a number from {} to {}, not {}", min, max, number));
    return static_cast<int>(number);
}

std::string JsonView::dump() const
{
    return _value->dump();
}

void JsonView::fail(std::string_view problem) const
{
    throw DataError(
        fmt::format("{}: {}{}", _document->_name, pathTo(*_value, *_document->_root, true).value_or(""), problem));
}

bool JsonView::convert(std::type_identity<bool>) const
{
    if (!isBool())
        fail("expected true or false");
    return _value->get<bool>();
}

int JsonView::convert(std::type_identity<int>) const
{
    return asInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::int64_t JsonView::convert(std::type_identity<std::int64_t>) const
{
    // 2^53: above it a double skips whole numbers. The bound also keeps the cast below in range.
    // Since the test is on the value, 1.0 and 1e3 pass and 1.5 does not.
    constexpr double largestExact = 9007199254740992.0;
    const auto number = as<double>();
    if (number != std::floor(number) || std::abs(number) > largestExact)
        fail("expected a whole number");
    return static_cast<std::int64_t>(number);
}

float JsonView::convert(std::type_identity<float>) const
{
    const auto number = as<double>();
    // Checked before the cast, which is undefined for a double beyond float's range, such as 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max())
        fail("the number is too large");
    return static_cast<float>(number);
}

double JsonView::convert(std::type_identity<double>) const
{
    if (!isNumber())
        fail("expected a number");
    return _value->get<double>();
}

std::string JsonView::convert(std::type_identity<std::string>) const
{
    if (!isString())
        fail("expected a text");
    return _value->get<std::string>();
}

int JsonView::numberKey(std::string_view key) const
{
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // `from_chars` stops at the first character that does not fit, so "12a" gives 12 without an
    // error; only the end position shows that the key was not used up.
    if (error != std::errc() || end != key.data() + key.size())
        fail("expected a whole number as the key");
    return number;
}

JsonDocument::JsonDocument(std::string name, std::string_view text, const std::stop_token& stop)
    : _name(std::move(name))
{
    auto value = readJson(text, DOCUMENT_DEPTH, stop);
    if (auto* read = std::get_if<json>(&value)) {
        _root = std::make_unique<json>(std::move(*read));
        return;
    }
    // The parser's own message quotes the input, which may hold a secret; the position is enough.
    const JsonFault fault = std::get<JsonFault>(value);
    switch (fault.kind) {
    case JsonFault::Kind::NotJson:
        throw DataError(fmt::format("{}: line {}: not valid JSON", _name,
                                    std::ranges::count(text.substr(0, fault.byte), '\n') + 1));
    case JsonFault::Kind::TooDeep:
        throw DataError(_name + ": nested too deeply");
    case JsonFault::Kind::NumberTooLarge:
        throw DataError(_name + ": a number is too large");
    case JsonFault::Kind::Stopped:
        throw ReadingStopped(_name + ": reading stopped");
    }
}

// Defined here because the header only forward-declares json, and `unique_ptr` needs the complete
// type to delete it.
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::fromFile(const std::filesystem::path& file)
{
    const auto text = resources::readFile(file);
    if (!text)
        throw DataError(file.string() + ": cannot be read");
    // Built directly in the caller's object, as the class can be neither copied nor moved.
    return {file.string(), *text};
}

JsonDocument JsonDocument::fromResource(std::string_view path)
{
    const auto text = resources::read(path);
    if (!text)
        throw DataError(fmt::format("{}: missing resource", path));
    return {std::string(path), *text};
}

} // namespace moru
