/// What it takes to draw a moru type.
#pragma once

#include "host/render/color.h"

#include <string>

namespace moru {

struct MoruIconInfo {
    int quality = 1;
    std::string topIcon;   ///< The light.
    std::string secIcon;   ///< The emblem.
    std::string thirdIcon; ///< The background.
    host::Color color;
    std::string name;
};

namespace moru_util {

// These three throw std::out_of_range for a number that is no moru type.
MoruIconInfo getMoruIconInfo(int qxType);
inline MoruIconInfo getMoruIconInfoNew(int qxType)
{
    return getMoruIconInfo(qxType);
}
int getMoruQuality(int qxType);

} // namespace moru_util
} // namespace moru
