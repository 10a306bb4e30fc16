/// The name, the files and the animated node of an emoji.
#pragma once

#include <string>

namespace moru::emoji_util {

/// Throws std::out_of_range for a number that is no emoji id.
const std::string& getName(int id);
std::string getIcon(int id);
std::string getJson(int id);
std::string getAtlas(int id);

} // namespace moru::emoji_util
