/// The colours of the moru types.
#pragma once

#include "host/render/color.h"

namespace moru::moru_const {

// Both throw std::out_of_range for a number that is no moru type.

/// The type's own colour.
host::Color COLOR(int qxType);
/// The one of eight base colours that tints the type's bullets and hits.
host::Color COLOR_GROUP(int qxType);

} // namespace moru::moru_const
