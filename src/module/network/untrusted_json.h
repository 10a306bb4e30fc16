/// Reads JSON text that came from a server or the console. Nothing here throws, and nesting is bounded.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace moru::pto {

/// The parsed text, or a discarded value (which is of no type) when it is not JSON or nests too deeply.
nlohmann::json parseJson(std::string_view text);

/// The number, when it is whole and fits an int.
std::optional<int> jsonInt(const nlohmann::json& json);

/// The member of that name, or null when there is none or `json` is no object.
const nlohmann::json& jsonMember(const nlohmann::json& json, const char* name);

} // namespace moru::pto
