/// Links planted where the update writes, at any moment: none of them leads a write outside the update's folders.
#include "boot/file_refresher.h"
#include "host/storage/md5.h"
#include "update/update_fixture.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using host::md5;

struct PlantedLinks : UpdateFixture {
    /// Puts a link to the outside folder in the place of "sub", whatever stood there.
    void plant() const
    {
        fs::remove_all(root / "sub");
        fs::create_directories(root);
        fs::create_directory_symlink(outside, root / "sub");
    }

    const fs::path outside = dir.path() / "outside";
    const Files files = {{"audit/aaa.txt", "first"}, {"audit/hello.txt", "hello"}, {"sub/x.txt", "EVIL"}};
};

/// When the link is planted: while an earlier file of the list is requested, after every path was checked, or while
/// the file in the folder itself is requested, after its download began.
struct Moment {
    std::string_view name;
    bool isFolderThere;
    std::string_view plantedAt;
};

void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.name;
}

struct LinkPlanted : PlantedLinks, testing::WithParamInterface<Moment> {
    LinkPlanted()
    {
        fs::create_directories(outside);
        if (GetParam().isFolderThere)
            fs::create_directories(root / "sub");
        site.setPolicy([this, planted = false](const auto& request) mutable {
            if (request.path.ends_with(GetParam().plantedAt) && !std::exchange(planted, true))
                plant();
            return Reply{};
        });
    }
};

TEST_P(LinkPlanted, LeadsNoFileOfTheTableOutside)
{
    site.publish("1.2.0", files);
    EXPECT_EQ(restartAndUpdate(), failure);
    EXPECT_TRUE(log.contains((root / "sub").string()));
    EXPECT_THAT(readTree(outside), IsEmpty());
    EXPECT_EQ(installedVersion(), "1.0.0");
}

TEST_P(LinkPlanted, LeadsNoFileOfTheScriptListOutside)
{
    std::string list;
    for (const auto& [path, content] : files) {
        site.files().write("scripts/live/" + path, content);
        list += T(R"(%s{"url": "%s", "md5": "%s"})", list.empty() ? "[" : ",", path, md5(content));
    }
    site.files().write("scripts/live/update_scripts.json", list + "]");
    UpdateMgr scripts(client->context);
    scripts.check_update_scripts(done());
    EXPECT_EQ(outcome(), failure);
    EXPECT_TRUE(log.contains((root / "sub").string()));
    EXPECT_THAT(readTree(outside), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, LinkPlanted,
                         testing::Values(Moment{"AFolderBetweenTheCheckAndTheFetch", true, "/audit/aaa.txt"},
                                         Moment{"NothingBetweenTheCheckAndTheFetch", false, "/audit/aaa.txt"},
                                         Moment{"AFolderDuringTheDownload", true, "/sub/x.txt"},
                                         Moment{"NothingDuringTheDownload", false, "/sub/x.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Runs the action, on a thread of its own, once the name is made in the folder, or after a long while.
class OnCreation {
public:
    OnCreation(const fs::path& folder, std::string name, std::function<void()> action)
        : _watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (_watch < 0 || inotify_add_watch(_watch, folder.c_str(), IN_CREATE) < 0)
            throw std::system_error(errno, std::generic_category(), "inotify");
        _thread = std::jthread([this, name = std::move(name), action = std::move(action)] {
            pollfd events{.fd = _watch, .events = POLLIN};
            while (!isMade(name) && poll(&events, 1, 60'000) > 0) {
            }
            action();
        });
    }
    ~OnCreation()
    {
        _thread.join();
        close(_watch);
    }
    OnCreation(const OnCreation&) = delete;
    OnCreation& operator=(const OnCreation&) = delete;

private:
    bool isMade(const std::string& name) const
    {
        alignas(inotify_event) std::array<char, 4096> events{};
        const auto length = read(_watch, events.data(), events.size());
        for (std::size_t offset = 0; length > 0 && offset < static_cast<std::size_t>(length);) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + offset);
            if (event->len > 0 && event->name == name)
                return true;
            offset += sizeof(inotify_event) + event->len;
        }
        return false;
    }

    int _watch;
    std::jthread _thread;
};

TEST_F(PlantedLinks, LeadsNoEntryOfAnArchiveOutsideWhileItIsUnpacked)
{
    // Enough entries before the one in the folder that its link is in place long before it is written.
    Files archived = {{"sub/x.txt", "EVIL"}};
    for (int entry = 0; entry < 2000; ++entry)
        archived[T("big/%04d", entry)] = std::string(4096, 'b');
    setPackage(
        T(R"("version": "1.0.0", "extend_info": {%s})", site.publishArchive("zips/extend.zip", zipOf(archived))));
    site.announce("1.0.0", R"("gIsExtendZip": true)");
    fs::create_directories(outside);
    fs::create_directories(root / "sub");

    // Every entry has been checked once the folder of the first is made.
    std::atomic<bool> isInTime = false;
    std::optional<OnCreation> planting(std::in_place, root, "big", [&] {
        isInTime = !fs::exists(root / "sub/x.txt");
        plant();
    });
    EXPECT_EQ(restartAndUpdate(), failure);
    planting.reset();
    ASSERT_TRUE(isInTime) << "the link came after the entry";
    EXPECT_TRUE(log.contains((root / "sub").string() + ": is a link"));
    EXPECT_THAT(readTree(outside), IsEmpty());
    EXPECT_FALSE(stored().getBool("HasDownloadExtendZip"));
}

} // namespace
} // namespace moru::test
