/*
 * Holds the loose values of remote calls and writes them as JSON-like text for the log. The
 * `append` overloads and `appendAll` call one another, so nested lists and records are written
 * depth first into one shared string. Tokens are masked where a field is written, by the field's
 * name.
 */
#include "module/network/value.h"

#include <algorithm>
#include <array>

namespace moru::pto {
namespace {

bool isSecretField(std::string_view name)
{
    return name == "accessToken" || name == "internalToken";
}

void appendQuoted(std::string& out, std::string_view text)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xE4 would be negative and pass for a control
        // character; as unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // Escaped so that a peer cannot forge a log line or steer the terminal.
        if (byte < 0x20) {
            out += "\\u00";
            out += hexDigits[byte / 16];
            out += hexDigits[byte % 16];
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void append(std::string& out, const Value& value);

void append(std::string& out, const Field& field)
{
    appendQuoted(out, field.name);
    out += ':';
    if (isSecretField(field.name))
        appendQuoted(out, "...");
    else
        append(out, field.value);
}

void appendAll(std::string& out, const auto& items)
{
    for (const auto& item : items) {
        // Only the first item lies at `data()`, so a comma precedes each later one and an empty
        // list writes nothing.
        if (&item != items.data())
            out += ',';
        append(out, item);
    }
}

void append(std::string& out, const Value& value)
{
    if (const auto* number = value.as<int>()) {
        out += std::to_string(*number);
    } else if (const auto* text = value.as<std::string>()) {
        appendQuoted(out, *text);
    } else if (const auto* list = value.as<Value::List>()) {
        out += '[';
        appendAll(out, *list);
        out += ']';
    } else if (const auto* record = value.as<Value::Record>()) {
        out += '{';
        appendAll(out, *record);
        out += '}';
    } else {
        out += "null";
    }
}

} // namespace

Value::Value(int number) : _data(number) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Record record) : _data(std::move(record)) {}

const Value* Value::find(std::string_view name) const
{
    const auto* record = as<Record>();
    if (!record)
        return nullptr;
    // With duplicate names the first field wins. The result points into this record and is valid
    // only while the record stays unchanged.
    const auto field = std::ranges::find(*record, name, &Field::name);
    return field == record->end() ? nullptr : &field->value;
}

std::string_view Value::kindName() const
{
    // The order must follow the alternatives of `_data`, whose index picks the name: an int has
    // index 1, "number".
    constexpr std::array names{"nothing", "number", "string", "list", "record"};
    return names[_data.index()];
}

std::string Value::toLogText() const
{
    std::string out;
    append(out, *this);
    return out;
}

std::string toLogText(const Args& args)
{
    std::string out;
    appendAll(out, args);
    return out;
}

} // namespace moru::pto
