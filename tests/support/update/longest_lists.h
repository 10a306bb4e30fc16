/// The longest lists that a server may send, in the shapes that take the client longest to read or to check, and the
/// marks that show how far the client's work on them has come.
#pragma once

#include "support/update/update_site.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <set>

namespace moru::test {

/// The files of a list's first and last entries. The check has begun once the first is read, and has come to the end
/// once the last is.
struct ListEnds {
    std::filesystem::path first;
    std::filesystem::path last;
};

/// Serves a script list of 8 MiB, as long as a response may be: "a/first", then distinct entries whose files are not
/// there, each of which the check looks at, then "z/last". Both ends are in the update folder, with other content than
/// listed.
ListEnds serveLongestScriptList(const UpdateSite& site, const std::filesystem::path& root);

/// Serves a file table of 16 MiB unpacked with the same entries. Both ends are noted as finished in the progress file,
/// so that the check reads them.
ListEnds serveLongestFileTable(const UpdateSite& site, const std::filesystem::path& root);

/// Serves a script list of 8 MiB whose one entry carries millions of values that it does not need: they cost the most
/// to read, and are read all the same. Gives how many there are.
std::size_t serveLongestListToRead(const UpdateSite& site);

/// The ids of the program's threads of file work as they are now.
std::set<pid_t> fileWork(pid_t program);

/// Waits until the program has asked the site for its script list and the file work that reads it has begun, and
/// gives that work's thread. 0 when either has not happened within the patience.
pid_t awaitListReading(UpdateSite& site, pid_t program);

} // namespace moru::test
