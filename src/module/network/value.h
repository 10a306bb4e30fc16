/// An argument of a remote call in the loose form that it has between the wire and a typed message.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moru::pto {

/// A package, schema or message that breaks the protocol. Whoever catches it logs it and drops the message.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How deeply records may nest. A pushed schema may define a record that contains itself.
inline constexpr int MAX_DEPTH = 16;

struct Field;

/// Nothing, an int, a string, a list or a record.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<Field>;

    Value() = default;
    // Implicit, so that a message is written with plain literals.
    Value(int number);       // NOLINT(google-explicit-constructor)
    Value(std::string text); // NOLINT(google-explicit-constructor)
    Value(const char* text); // NOLINT(google-explicit-constructor)
    explicit Value(List list);
    explicit Value(Record record);

    bool isNothing() const { return std::holds_alternative<std::monostate>(_data); }

    /// The content if it is of that type, else null.
    template <typename T>
    const T* as() const
    {
        return std::get_if<T>(&_data);
    }

    /// The field of that name, or null when there is none or this is no record.
    const Value* find(std::string_view name) const;

    /// "nothing", "number", "string", "list" or "record".
    std::string_view kindName() const;

    /// The value as JSON for a log line, with "..." in place of tokens.
    std::string toLogText() const;

private:
    std::variant<std::monostate, int, std::string, List, Record> _data;
};

struct Field {
    std::string name;
    Value value;
};

/// The arguments of one message, in wire order.
using Args = Value::List;

/// The arguments as a JSON array without its brackets, with "..." in place of tokens.
std::string toLogText(const Args& args);

} // namespace moru::pto
