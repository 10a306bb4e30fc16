/// Reads JSON text that came from outside, in time linear in its length, and refuses nesting deeper than asked.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stop_token>
#include <string_view>
#include <variant>

namespace moru {

/// How deep the documents that the client reads from its own files and the update server may nest: far deeper than
/// any of them does, and shallow enough that no reader of the value runs out of stack.
inline constexpr int DOCUMENT_DEPTH = 64;

/// Why a text was not taken.
struct JsonFault {
    enum class Kind {
        NotJson,
        TooDeep,
        /// A number beyond the range of a double.
        NumberTooLarge,
        /// The reader was asked to stop.
        Stopped,
    };
    Kind kind;
    /// How much of the text had been read when the fault showed.
    std::size_t byte = 0;
};

/// The value of the text, which must be one JSON value and nothing more: anything after it but whitespace, a NUL
/// included, makes the text no JSON. A value that `maxDepth` arrays and objects enclose is still taken; one inside
/// that is a fault, so a negative limit takes nothing. A stop request ends the reading within a few values: a text of
/// megabytes takes most of a second, which a quit must not wait for.
std::variant<nlohmann::json, JsonFault> readJson(std::string_view text, int maxDepth, const std::stop_token& stop = {});

} // namespace moru
