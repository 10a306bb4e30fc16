/*
 * Lays out an update server as plain files in the web server's folder, and installs a client that
 * points at it. publish stores the files under their version, then the zipped table of their MD5s,
 * and last the configuration that names the version as current. The server reads the folder at
 * each request, so a later call changes what the next request gets.
 */
#include "support/update/update_site.h"

#include "host/storage/md5.h"
#include "support/long_paths.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <nlohmann/json.hpp>

namespace moru::test {

UpdateSite::UpdateSite()
{
    files().write("scripts/live/update_scripts.json", "[]");
}

std::string UpdateSite::clientSettings() const
{
    return T(R"({"CLIENT_VERSION": 2, "SERVER_CONFIG_URL": "%s", "gArea": "live"})", url("/config"));
}

void UpdateSite::announce(const std::string& version, const std::string& more) const
{
    nlohmann::json config = {{"gVersion", version}, {"updateURL", url("/patch")}, {"extendZipURL", url("/zips")}};
    // The added braces make an empty `more` parse as an empty object. update overwrites equal
    // keys, so an "updateURL" in `more` replaces the one above.
    config.update(nlohmann::json::parse("{" + more + "}"));
    files().write("config/live/internal/config.json", config.dump());
}

void UpdateSite::publish(const std::string& version, const Files& content, const std::string& more) const
{
    for (const auto& [path, bytes] : content)
        files().write(T("patch_hd/%s/%s", version, path), bytes);
    publishTable(version, zipOf({{"files.json", tableOf(content)}}));
    announce(version, more);
}

void UpdateSite::publishTable(const std::string& version, const std::string& archive) const
{
    files().write(T("patch_hd/%s/updateInfo/cn/linux/updateInfo.zip", version), archive);
}

std::string UpdateSite::publishArchive(const std::string& path, const std::string& archive) const
{
    // Only the file name goes into the description, so "a/b.zip" is described as "b.zip". The
    // members come without braces and have to be placed inside an object.
    const auto name = files().write(path, archive).filename().string();
    return T(R"("name": "%s", "size": %d, "md5": "%s")", name, archive.size(), host::md5(archive));
}

std::vector<std::string> UpdateSite::takeFetched(const std::string& version)
{
    const auto prefix = T("/patch_hd/%s/", version);
    std::vector<std::string> paths;
    // takeRequests empties the whole record, so requests for other versions are dropped here as
    // well. For version 1.1.0, "/patch_hd/1.1.0/a/first" gives "a/first".
    for (const Request& request : takeRequests())
        if (request.path.starts_with(prefix) && !request.path.ends_with("updateInfo.zip"))
            paths.push_back(request.path.substr(prefix.size()));
    return paths;
}

void installClient(const TempDir& folder, const UpdateSite& site, const std::string& info, int logLevel)
{
    namespace fs = std::filesystem;
    // substr(1) cuts the opening brace off the site's settings, so that their members continue the
    // object begun here. That is why this first part ends in a comma.
    folder.write("settings.json",
                 T(R"({"LOG_LEVEL": %d, "FRAME_WIDTH": 108, "FRAME_HEIGHT": 192, "GAME_SERVER_PORT": 1, )", logLevel) +
                     site.clientSettings().substr(1));
    folder.write("res/package/info.json", info);
    folder.write("res/package/files.json", "{}");
    // Links the packaged resources instead of copying them. "package" is left out because the
    // folder has just been given its own, and those writes also made the "res" folder that the
    // links go into.
    for (const auto& entry : fs::directory_iterator(resources::packagedRoot()))
        if (entry.path().filename() != "package")
            fs::create_symlink(entry, folder.path() / "res" / entry.path().filename());
    fs::create_directory(folder.path() / "bin");
    fs::copy_file(programPath("moru"), folder.path() / "bin/moru");
}

std::string tableOf(const Files& files)
{
    auto table = nlohmann::json::object();
    for (const auto& [path, bytes] : files)
        table[path] = host::md5(bytes);
    return table.dump();
}

Files readTree(const std::filesystem::path& folder)
{
    Files files;
    std::error_code missing;
    // A folder that cannot be opened gives an end iterator, and so an empty result instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = resources::readFile(entry).value();
    return files;
}

Files deepFiles(const std::filesystem::path& root, int count)
{
    const auto folder = makeDeepFolders(root);
    Files files;
    // The folder's text and the name are joined without a separator: "x/" would give "x/f0",
    // "x/f1" and so on.
    for (int file = 0; file < count; ++file)
        files[T("%sf%d", folder, file)] = "deep";
    return files;
}

} // namespace moru::test
