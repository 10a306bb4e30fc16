/*
 * Fills an update site with lists close to their size limits and watches the client's threads
 * while it works on them. The serve functions build the JSON as text, store it on the site and
 * announce a version. Two of them also plant the files of the first and last entries in the
 * client's folder. awaitListReading finds the thread that reads a script list by comparing the
 * program's file work before and after.
 */
#include "support/update/longest_lists.h"

#include "host/storage/background_tasks.h"
#include "host/storage/md5.h"
#include "support/wait_for.h"
#include "support/work_done.h"
#include "tool/language.h"

#include <algorithm>
#include <fstream>

namespace moru::test {
namespace {

namespace fs = std::filesystem;

// The planted files hold "older", so their MD5 differs from this one and neither end passes as up
// to date.
const std::string LISTED = host::md5("listed");

/// The first entry, then distinct entries whose files are not there, then the last one: as many as fill the bytes.
/// Each pattern takes the entry's MD5, the middle one its number first.
std::string missingFiles(std::size_t bytes, std::string_view first, std::string_view entry, std::string_view last)
{
    std::string list = T(first, LISTED);
    // The 200 bytes leave room for one more entry and the last one, so the finished list stays
    // below the requested size. The number keeps the paths distinct.
    for (int number = 0; list.size() + 200 < bytes; ++number)
        list += T(entry, number, LISTED);
    return list + T(last, LISTED);
}

fs::path write(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

ListEnds installEnds(const fs::path& root)
{
    return {write(root / "a/first", "older"), write(root / "z/last", "older")};
}

} // namespace

ListEnds serveLongestScriptList(const UpdateSite& site, const fs::path& root)
{
    site.files().write("scripts/live/update_scripts.json",
                       missingFiles(8U << 20U, R"([{"url": "a/first", "md5": "%s"})",
                                    R"(,{"url": "s/%d", "md5": "%s"})", R"(,{"url": "z/last", "md5": "%s"}])"));
    site.announce("1.0.0");
    return installEnds(root);
}

ListEnds serveLongestFileTable(const UpdateSite& site, const fs::path& root)
{
    const auto table = missingFiles(16U << 20U, R"({"a/first": "%s")", R"(,"s/%d": "%s")", R"(,"z/last": "%s"})");
    site.publishTable("1.1.0", zipOf({{"t", table}}));
    site.announce("1.1.0");
    write(root / "update_progress.txt", T("a/first:%s\nz/last:%s\n", LISTED, LISTED));
    return installEnds(root);
}

std::size_t serveLongestListToRead(const UpdateSite& site)
{
    std::string list = T(R"([{"url": "a/first", "md5": "%s", "more": [0)", LISTED);
    // Starts at 1 for the 0 already in the array. Each ",0" then adds one value for two bytes,
    // which gives about four million in 8 MiB.
    std::size_t values = 1;
    for (; list.size() + 10 < (8U << 20U); ++values)
        list += ",0";
    site.files().write("scripts/live/update_scripts.json", list + "]}]");
    site.announce("1.0.0");
    return values;
}

std::set<pid_t> fileWork(pid_t program)
{
    std::set<pid_t> threads;
    for (const ThreadTime& thread : threadTimes(program))
        if (thread.name == host::BackgroundTasks::THREAD_NAME)
            threads.insert(thread.id);
    return threads;
}

pid_t awaitListReading(UpdateSite& site, pid_t program)
{
    // Each poll takes the requests away from the site, so a later takeRequests no longer sees
    // those that came before or during this wait.
    const auto isListFetched = [&] {
        return std::ranges::any_of(site.takeRequests(), [](const WebServer::Request& request) {
            return request.path.ends_with("update_scripts.json");
        });
    };
    if (!waitFor(isListFetched, [] {}))
        return 0;
    // The work that reads the list is the first to begin once the list has come.
    const auto before = fileWork(program);
    pid_t reader = 0;
    const auto hasBegun = [&] {
        // Threads that were there before are passed over. If several are new, the highest id wins,
        // because the set is ordered.
        for (const pid_t thread : fileWork(program))
            reader = before.contains(thread) ? reader : thread;
        return reader != 0;
    };
    return waitFor(hasBegun, [] {}) ? reader : 0;
}

} // namespace moru::test
