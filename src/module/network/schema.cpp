#include "module/network/schema.h"

#include "module/network/untrusted_json.h"
#include "module/network/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace moru::pto {
namespace {

using Json = nlohmann::json;

/// A field's name is copied into every record that is decoded, so its length multiplies.
constexpr std::size_t MAX_NAME_LENGTH = 128;

[[noreturn]] void refuse(std::string_view member, std::string_view expected)
{
    throw ProtocolError(fmt::format("{} must be {}", member, expected));
}

const Json& readList(const Json& parent, const char* member)
{
    const Json& list = jsonMember(parent, member);
    if (!list.is_array())
        refuse(member, "a list");
    return list;
}

std::string readName(const Json& parent, const char* member)
{
    const auto* name = jsonMember(parent, member).get_ptr<const std::string*>();
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (!name || name->size() > MAX_NAME_LENGTH || std::ranges::any_of(*name, isControl))
        refuse(member, "a short name");
    return *name;
}

int readInt(const Json& parent, const char* member)
{
    const auto number = jsonInt(jsonMember(parent, member));
    if (!number)
        refuse(member, "an integer");
    return *number;
}

WireType readType(const Json& json)
{
    return {readInt(json, "type"), readInt(json, "class_index")};
}

int readId(std::string_view key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size())
        refuse("a key of function_cfg", "a message id");
    return id;
}

Json writeType(WireType type)
{
    return {{"type", type.type}, {"class_index", type.class_index}};
}

} // namespace

const FunctionCfg* Schema::get_cfg_by_pid(int id) const
{
    const auto entry = function_cfg.find(id);
    return entry == function_cfg.end() ? nullptr : &entry->second;
}

int Schema::idOf(std::string_view name) const
{
    for (const auto& [id, function] : function_cfg) {
        if (function.function_name == name)
            return id;
    }
    throw ProtocolError(fmt::format("{} protocol undefined", name));
}

Schema readSchema(std::string_view text)
{
    const Json json = parseJson(text);
    const Json& functions = jsonMember(json, "function_cfg");
    if (!functions.is_object())
        refuse("the text", "a JSON object with the object function_cfg");

    Schema schema;
    for (const auto& entry : functions.items()) {
        FunctionCfg function{readName(entry.value(), "function_name"), {}};
        for (const Json& arg : readList(entry.value(), "args"))
            function.args.push_back(readType(arg));
        schema.function_cfg[readId(entry.key())] = std::move(function);
    }
    for (const Json& entry : readList(json, "class_cfg")) {
        ClassCfg record{readName(entry, "class_name"), {}};
        for (const Json& field : readList(entry, "field"))
            record.field.push_back({readName(field, "field_name"), readType(field)});
        schema.class_cfg.push_back(std::move(record));
    }
    return schema;
}

std::string writeSchema(const Schema& schema)
{
    Json functions = Json::object();
    for (const auto& [id, function] : schema.function_cfg) {
        Json args = Json::array();
        for (const WireType arg : function.args)
            args.push_back(writeType(arg));
        functions[std::to_string(id)] = {{"function_name", function.function_name}, {"args", args}};
    }
    Json classes = Json::array();
    for (const ClassCfg& record : schema.class_cfg) {
        Json fields = Json::array();
        for (const FieldCfg& field : record.field) {
            fields.push_back(writeType(field.type));
            fields.back()["field_name"] = field.field_name;
        }
        classes.push_back({{"class_name", record.class_name}, {"field", fields}});
    }
    return Json{{"function_cfg", functions}, {"class_cfg", classes}}.dump();
}

} // namespace moru::pto
