/// The server's numbers for the state and the type of a mission.
#pragma once

namespace moru::mission_const {

inline constexpr int STATE_NULL = 1;
/// Running, and claimable once the progress reaches the target.
inline constexpr int STATE_PROGRESS = 2;
inline constexpr int STATE_COMPLETED = 4;

/// The type of the daily missions.
inline constexpr int NOMAL_MISION = 1;

} // namespace moru::mission_const
