/// What it takes to draw a moru type, and the checks of a type or level that came from a server.
#pragma once

#include "host/render/color.h"

#include <string>

namespace moru {

namespace pto {
struct PlayerSummary;
}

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

// These refuse the message that is being handled when a value is out of its range.
void requireType(int qxType);
void requireLevel(int level);
void requirePlayer(const pto::PlayerSummary& player);

} // namespace moru_util
} // namespace moru
