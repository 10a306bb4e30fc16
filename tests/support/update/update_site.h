/// An update server laid out as docs/updates.md describes, for the area "live" and the channel "internal" on Linux.
#pragma once

#include "support/web/web_server.h"
#include "support/web/zip_writer.h"

namespace moru::test {

class UpdateSite : public WebServer {
public:
    /// Starts with an empty script list.
    UpdateSite();

    /// The client settings that lead here, as a JSON object.
    std::string clientSettings() const;

    /// Makes the version the current one. `more` holds further members of the configuration, which win.
    void announce(const std::string& version, const std::string& more = {}) const;
    /// Serves the files and their table, and announces the version.
    void publish(const std::string& version, const Files& content, const std::string& more = {}) const;
    void publishTable(const std::string& version, const std::string& archive) const;
    /// Serves the archive and returns the JSON members that describe it.
    std::string publishArchive(const std::string& path, const std::string& archive) const;

    /// The paths of the requests since the last call that were for files of that version, its table apart.
    std::vector<std::string> takeFetched(const std::string& version);
};

/// A copy of the program in the folder, whose settings lead to the site and whose package is described by `info`, a
/// JSON object. It logs at that level.
void installClient(const TempDir& folder, const UpdateSite& site, const std::string& info, int logLevel);

/// The file table of the files, as JSON.
std::string tableOf(const Files& files);

/// Every file under the folder, by relative path.
Files readTree(const std::filesystem::path& folder);

/// Files with the content "deep" in the deepest of `makeDeepFolders`. The folders are made, the files are not.
Files deepFiles(const std::filesystem::path& root, int count);

} // namespace moru::test
