/// The message numbers of the older, local form of the match protocol.
#pragma once

namespace moru::gPtoConst {

inline constexpr int rpc_client_battle_info = 1;
inline constexpr int rpc_client_battle_begin = 2;
inline constexpr int rpc_client_battle_result = 3;

static_assert(rpc_client_battle_info < rpc_client_battle_begin && rpc_client_battle_begin < rpc_client_battle_result,
              "no two messages may share a number");

} // namespace moru::gPtoConst
