/// The name, the files and the animated node of an emoji.
#pragma once

#include <memory>
#include <string>

namespace moru::host {
class Node;
}

namespace moru::emoji_util {

/// Throws std::out_of_range for a number that is no emoji id.
const std::string& getName(int id);
std::string getIcon(int id);
std::string getJson(int id);
std::string getAtlas(int id);

/// The emoji at (0, 0), playing.
std::shared_ptr<host::Node> createNode(int id, double scale = 1, bool loop = true);

} // namespace moru::emoji_util
