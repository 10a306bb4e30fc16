#include "tool/json_reader.h"

#include <iterator>
#include <utility>
#include <vector>

namespace moru {
namespace {

using nlohmann::json;

/// Hands the text to the parser a byte at a time, and keeps a note of how far it has gone: the parser tells that only
/// of a fault of its own.
class TextCursor {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    TextCursor(const char* at, const char** reached) : _at(at), _reached(reached) {}

    /// The library's lexer takes a NUL for the end of the text and would ignore whatever follows. A NUL has no place
    /// in JSON text, so it is handed over as another control character, which the lexer refuses wherever it stands.
    char operator*() const { return *_at == '\0' ? '\x01' : *_at; }

    TextCursor& operator++()
    {
        *_reached = ++_at;
        return *this;
    }

    TextCursor operator++(int)
    {
        TextCursor before = *this;
        ++*this;
        return before;
    }

    bool operator==(const TextCursor& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _reached;
};

/// Builds the value as the parser reads it. The library's own depth callback would do, but at the end of every object
/// it searches the enclosing array again, which makes a long array of objects cost the square of its length.
class Builder {
public:
    Builder(int maxDepth, const std::stop_token& stop) : _maxDepth(maxDepth), _stop(stop) {}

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
        if (isRefused())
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

    /// The parser stops as soon as a callback refuses, so `reached` is where a fault of depth, or the stop, showed.
    std::variant<json, JsonFault> take(bool isRead, std::size_t reached)
    {
        if (isRead)
            return std::move(_root);
        if (_fault.kind == JsonFault::Kind::TooDeep || _fault.kind == JsonFault::Kind::Stopped)
            _fault.byte = reached;
        return _fault;
    }

private:
    /// Asked to stop, or too deep: a value's depth is the number of arrays and objects open around it.
    bool isRefused()
    {
        if (_stop.stop_requested()) {
            _fault = {JsonFault::Kind::Stopped};
            return true;
        }
        if (std::cmp_less_equal(_open.size(), _maxDepth))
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
        if (isRefused())
            return false;
        place(std::move(value));
        return true;
    }

    // A container that is open is the last element of its own, which therefore does not grow meanwhile: the pointers
    // stay valid.
    bool open(json&& container)
    {
        if (isRefused())
            return false;
        _open.push_back(place(std::move(container)));
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    int _maxDepth;
    std::stop_token _stop;
    json _root;
    std::vector<json*> _open;
    json::string_t _key;
    JsonFault _fault{JsonFault::Kind::NotJson};
};

} // namespace

std::variant<json, JsonFault> readJson(std::string_view text, int maxDepth, const std::stop_token& stop)
{
    Builder builder(maxDepth, stop);
    const char* reached = text.data();
    const bool isRead =
        json::sax_parse(TextCursor(text.data(), &reached), TextCursor(text.data() + text.size(), &reached), &builder);
    return builder.take(isRead, static_cast<std::size_t>(reached - text.data()));
}

} // namespace moru
