/// How this build's channel is paid: its pay type, its currency and the prices of the store products.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moru::gProtuctTool {

inline constexpr std::string_view PAY_TYPE_APPSTORE = "appstore";
inline constexpr std::string_view PAY_TYPE_PWO = "CHANNLE_PWO";
inline constexpr std::string_view PAY_TYPE_MYCARD = "mycard";
inline constexpr std::string_view PAY_TYPE_GOOGLEPLAY = "googleplay";
inline constexpr std::string_view PAY_TYPE_MIVO_GOOGLE = "mivo_google";
inline constexpr std::string_view PAY_TYPE_MIVO_APPSTORE = "mivo_appstore";
inline constexpr std::string_view PAY_TYPE_WUQ = "wuq";
inline constexpr std::string_view PAY_TYPE_TRAMO_SAMSUNG = "samsung";
inline constexpr std::string_view PAY_TYPE_BEXA = "bexa";
inline constexpr std::string_view PAY_TYPE_QQHALL = "qqdt";

std::optional<std::string> getPayType();
/// Whether the channel's prices come from the platform's store.
bool isStoreProducts();
std::string getCurrency();
/// Written after a price.
std::string getSymbol();
/// Nothing for an id that is no store product.
std::optional<double> getShowPrice(const std::string& productId);

} // namespace moru::gProtuctTool
