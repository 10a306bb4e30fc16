/// The JSON messages by which both ends of the battle connection mark the phases of a match.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moru::pto {

struct BattlePhaseMessage {
    std::string action;
    /// The members of `param`, which only "battleOver" has.
    std::optional<int> win{};
    std::optional<int> concede{};
    /// The whole of `param` as JSON text. Only parse() fills it.
    std::string param{};

    /// Throws a ProtocolError when the text is no such message.
    static BattlePhaseMessage parse(std::string_view text);
    std::string toText() const;
};

} // namespace moru::pto
