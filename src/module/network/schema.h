/// The schema: which messages exist, under which ids, and with which arguments. docs/protocol.md gives its notation.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace moru::pto {

/// The type codes. An array is ARRAY plus the code of its elements.
namespace type_code {
inline constexpr int INT = 0;
inline constexpr int STRING = 1;
inline constexpr int STRUCT = 2;
inline constexpr int BUFFER = 5;
inline constexpr int ARRAY = 65536;
} // namespace type_code

struct WireType {
    int type = type_code::INT;
    int class_index = -1; ///< the record type of a struct, or of the elements of an array of structs

    bool operator==(const WireType&) const = default;
};

struct FieldCfg {
    std::string field_name;
    WireType type;
};

struct ClassCfg {
    std::string class_name;
    std::vector<FieldCfg> field;
};

struct FunctionCfg {
    std::string function_name;
    std::vector<WireType> args;
};

struct Schema {
    std::map<int, FunctionCfg> function_cfg;
    std::vector<ClassCfg> class_cfg;

    /// The message with this id, or null.
    const FunctionCfg* get_cfg_by_pid(int id) const;

    /// The id of the message with this name. Throws a ProtocolError when there is none.
    int idOf(std::string_view name) const;
};

constexpr bool isRequest(std::string_view name)
{
    return name.starts_with("rpc_server");
}

/// The schema puts a message on the battle connection by its name.
constexpr bool isBattleMessage(std::string_view name)
{
    return name.find("_brpc_") != std::string_view::npos;
}

/// Reads the JSON notation, as data only. Throws a ProtocolError when the text is no schema.
Schema readSchema(std::string_view text);

/// The JSON notation of a schema, as a server pushes it.
std::string writeSchema(const Schema& schema);

} // namespace moru::pto
