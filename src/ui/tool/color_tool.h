/// The named colours.
#pragma once

#include "host/render/color.h"

namespace moru::gColor {

inline constexpr host::Color WHITE{255, 255, 255};
inline constexpr host::Color BLACK{0, 0, 0};
// The tint of a disabled `PrefabCommonBall`; `WHITE` takes it off again.
inline constexpr host::Color GRAY{155, 155, 155};
inline constexpr host::Color RED{255, 0, 0};
inline constexpr host::Color GREEN{0, 255, 0};
inline constexpr host::Color BLUE{0, 0, 255};
// Equal to `WHITE` today, but named apart so that damage numbers can change alone.
inline constexpr host::Color DAMAGE_WHITE{255, 255, 255};
inline constexpr host::Color DAMAGE_YELLOW{255, 235, 50};
inline constexpr host::Color DAMAGE_RED{255, 0, 0};

} // namespace moru::gColor
