/// Makes zip archives for tests, hostile ones included.
#pragma once

#include <map>
#include <set>
#include <string>

namespace moru::test {

using Files = std::map<std::string, std::string>;

/// The bytes of an archive of the files. Those named in `links` become symbolic links to their content.
std::string zipOf(const Files& files, const std::set<std::string>& links = {});

} // namespace moru::test
