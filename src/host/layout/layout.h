/// Builds node trees and timelines from compiled layout files (docs/resources.md). Each file is parsed once.
#pragma once

#include "host/layout/timeline.h"
#include "host/node/node.h"

namespace moru::host {

/// A new tree from "csb/….csb". Throws DataError, naming the file, when it is missing or damaged.
NodePtr loadLayout(std::string_view path);

/// The keyframes of that layout, to be played on a tree loaded from it. Throws like `loadLayout`.
Timeline loadTimeline(std::string_view path);

} // namespace moru::host
