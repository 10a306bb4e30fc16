/// The outlined numbers of the field: hit points, damage and SP.
#pragma once

#include "host/node/label.h"

namespace moru {

inline constexpr double HP_FONT_SIZE = 32;
inline constexpr double FLYING_FONT_SIZE = 36;

std::shared_ptr<host::Label> createNumberLabel(double fontSize);
/// Without a fraction or an exponent, however large.
void showNumber(host::Label& label, double number);

} // namespace moru
