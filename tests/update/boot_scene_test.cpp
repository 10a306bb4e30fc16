#include "boot/boot_scene.h"
#include "data/cfg_screen.h"
#include "scene/login_scene.h"
#include "support/client/client.h"
#include "support/module/fake_server.h"
#include "tool/resources.h"
#include "ui/base/common_message_pop_layer.h"
#include "update/update_fixture.h"

namespace moru::test {
namespace {

std::string packagedWith(const std::string& path, std::string_view original, std::string_view replacement)
{
    auto content = resources::read(path).value();
    return content.replace(content.find(original), original.size(), replacement);
}

struct Booting : UpdateFixture {
    Booting() { client.reset(); }

    Client& start(host::DevicePlatform platform = host::DevicePlatform::Linux)
    {
        auto device = std::make_unique<RecordingDevice>();
        device->kind = platform;
        app.emplace(GameOptions{
            .dataDir = dir.path() / "data", .device = std::move(device), .createSocket = peer.socketFactory()});
        app->game().startup();
        return *app;
    }

    bool reachesLogin()
    {
        return app->waitUntil([this] { return app->isShowing<LoginScene>(); });
    }

    FakeServer peer;
    std::optional<Client> app;
};

TEST_F(Booting, ThePatchedTableAndLayoutAreTheOnesShown)
{
    const std::string layout = "csb/view_node/view_common_message.csb";
    const std::string table = "data/cfg_skin.json";
    site.publish("1.1.0", {{layout, packagedWith(layout, "提示", "新标题")},
                           {table, packagedWith(table, "默认皮肤", "新皮肤")}});
    start();
    ASSERT_TRUE(reachesLogin());

    CommonMessagePopLayer::open(loadCfg<cfg_skin>().at(0).skinName);
    EXPECT_EQ(app->text("dialogTitle"), "新标题");
    EXPECT_EQ(app->text("textMessage"), "新皮肤");
    EXPECT_FALSE(app->has("activityIndicator"));
}

TEST_F(Booting, ShowsItsProgressAndQuitsThroughTheAlert)
{
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    disturb("/c", {.status = 503});
    start().waitFor("activityIndicator");
    EXPECT_FALSE(app->has("pUpdateProgressBar"));

    app->waitFor("alertTitle");
    EXPECT_EQ(app->text("pProgressLabel"), "正在更新:66.67%");
    EXPECT_THAT(app->text("alertMessage"), HasSubstr("503"));
    EXPECT_FALSE(app->has("alertDecline"));
    app->tap("alertAccept");
    EXPECT_TRUE(app->game().isExit());
}

TEST_F(Booting, ABrokenPatchOfTheBootSceneCanBeMended)
{
    site.announce("1.0.0");
    dir.write(root / "csb/boot/boot_scene.csb", "broken");
    start();
    EXPECT_TRUE(reachesLogin());
}

TEST_F(Booting, TheGateAlsoGuardsTheReturnToLogin)
{
    site.announce("1.0.0");
    start();
    ASSERT_TRUE(reachesLogin());

    site.announce("1.0.0", R"("isMaintenance": true)");
    app->game().reEnterGame(true);
    app->waitFor("alertTitle");
    EXPECT_EQ(app->text("alertMessage"), sys_strings("M_02"));
}

TEST_F(Booting, TheShippedBuildAsksNoUpdateServer)
{
    settings().CLIENT_VERSION = 1;
    start().run(0.5);
    EXPECT_TRUE(app->isShowing<LoginScene>());
    EXPECT_THAT(site.takeRequests(), IsEmpty());
}

TEST_F(Booting, APhoneReportsOneMilestoneAFile)
{
    const Files files = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    settings().TGA_URL = site.url("/collect");
    site.publish("1.1.0", files);
    site.files().write("patch_hd/1.1.0/updateInfo/cn/android/updateInfo.zip", zipOf({{"t", tableOf(files)}}));
    start(host::DevicePlatform::Android);
    ASSERT_TRUE(reachesLogin());
    ASSERT_TRUE(app->waitUntil([] { return host::Platform::getInstance().http().isIdle(); }));

    std::vector<int> percentages;
    for (const auto& request : site.takeRequests())
        if (request.path == "/collect") {
            const JsonDocument event("event", request.body.substr(request.body.find('{')));
            percentages.push_back(event.root()["properties"].get<int>("download_percent"));
        }
    EXPECT_THAT(percentages, testing::UnorderedElementsAre(0, 0, 10, 20));
}

TEST_F(Booting, SaysWhenTheArchiveIsBeingUnpacked)
{
    site.announce("1.0.0", R"("gIsExtendZip": true)");
    setPackage(T(R"("version": "1.0.0", "extend_info": {%s})", site.publishArchive("zips/e.zip", zipOf({{"a", "A"}}))));
    client.reset();
    app.emplace(GameOptions{.dataDir = dir.path() / "data"});
    Boot boot(host::Platform::getInstance(), host::director().scheduler(), PackageInfo::load(dir.path()), {});
    bool isFinished = false;
    app->show<BootScene>(boot, [&] { isFinished = true; });

    EXPECT_TRUE(app->waitUntil([&] { return app->text("pProgressLabel") == "解压中"; }));
    EXPECT_TRUE(app->waitUntil([&] { return isFinished; }));
}

} // namespace
} // namespace moru::test
