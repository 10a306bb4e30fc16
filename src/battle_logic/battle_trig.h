/// Sine and cosine that give the same bits everywhere, which those of the C libraries do not.
#pragma once

namespace moru {

struct SinCos {
    double sin = 0;
    double cos = 1;
};

/// Uses only + - * / and floor. Accurate to about 1e-16 up to a million radians; an angle that is not finite gives
/// values that are not numbers.
SinCos sinCos(double radians);

} // namespace moru
