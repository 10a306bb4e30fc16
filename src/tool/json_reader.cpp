#include "tool/json_reader.h"

#include <vector>

namespace moru {
namespace {

using nlohmann::json;

/// Builds the value as the parser reads it. The library's own depth callback would do, but at the end of every object
/// it searches the enclosing array again, which makes a long array of objects cost the square of its length.
class Builder {
public:
    explicit Builder(int maxDepth) : _maxDepth(static_cast<std::size_t>(maxDepth)) {}

    // The parser's interface, whose names are fixed.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    /// JSON text has none.
    bool binary(json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& name)
    {
        if (isTooDeep())
            return false;
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string& /*token*/, const json::exception& error)
    {
        const bool isSyntax = dynamic_cast<const json::parse_error*>(&error) != nullptr;
        _fault = {isSyntax ? JsonFault::Kind::NotJson : JsonFault::Kind::NumberTooLarge, byte};
        return false;
    }
    // NOLINTEND(readability-identifier-naming)

    std::variant<json, JsonFault> take(bool isRead)
    {
        if (isRead)
            return std::move(_root);
        return _fault;
    }

private:
    /// A value's depth is the number of arrays and objects open around it.
    bool isTooDeep()
    {
        if (_open.size() <= _maxDepth)
            return false;
        _fault = {JsonFault::Kind::TooDeep};
        return true;
    }

    json* place(json&& value)
    {
        if (_open.empty())
            return &(_root = std::move(value));
        json& parent = *_open.back();
        if (parent.is_array())
            return &parent.get_ref<json::array_t&>().emplace_back(std::move(value));
        // A name given twice keeps its last value.
        return &(parent.get_ref<json::object_t&>()[std::move(_key)] = std::move(value));
    }

    bool add(json&& value)
    {
        if (isTooDeep())
            return false;
        place(std::move(value));
        return true;
    }

    // A container that is open is the last element of its own, which therefore does not grow meanwhile: the pointers
    // stay valid.
    bool open(json&& container)
    {
        if (isTooDeep())
            return false;
        _open.push_back(place(std::move(container)));
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    std::size_t _maxDepth;
    json _root;
    std::vector<json*> _open;
    json::string_t _key;
    JsonFault _fault{JsonFault::Kind::NotJson};
};

} // namespace

std::variant<json, JsonFault> readJson(std::string_view text, int maxDepth)
{
    Builder builder(maxDepth);
    const bool isRead = json::sax_parse(text, &builder);
    return builder.take(isRead);
}

} // namespace moru
