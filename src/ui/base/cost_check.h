/// The one check of a cost against what the player has, with the dialog that says what is short.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moru {

/// The kinds of cost that are no item key.
namespace cost_key {
/// Paid outside the game, so there is nothing to check.
inline constexpr const char* MONEY = "money";
inline constexpr const char* WIN_NUM = "winNum";
inline constexpr const char* QX_CARD_NUM = "qxCardNum";
} // namespace cost_key

struct Cost {
    /// An item key or one of `cost_key`.
    std::string key{};
    int num = 0;
    /// What the player has of it. When absent: the profile's gold, diamonds or honour, and 0 of anything else.
    std::optional<int> owned{};
};

/// Whether the player can pay. If not, the shortage dialog opens.
[[nodiscard]] bool checkCost(const Cost& cost);

/// The shortage dialog: says that the player has too little of what a cost of that kind is paid in.
void showShortage(std::string_view costKey);

} // namespace moru
