/// A client with the packaged version 1.0.0, and its update server.
#pragma once

#include "host/device/sys_strings.h"
#include "support/log_capture.h"
#include "support/update/update_client.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"

#include <gmock/gmock.h>

namespace moru::test {

using host::sys_strings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Reply = WebServer::Reply;

class UpdateFixture : public testing::Test {
protected:
    // Order matters in the body: setPackage constructs the client, so the site's settings and the
    // packaged table must be in place by then.
    UpdateFixture()
    {
        settings().read(JsonDocument("settings", site.clientSettings()).root());
        dir.write("package/files.json", tableOf({{"same", "packaged"}, {"a", "packaged"}}));
        setPackage(R"("version": "1.0.0")");
    }

    // The settings are one object shared by the whole process, so the copy in _settings goes back,
    // or the next test would run with this site's.
    ~UpdateFixture() override { settings() = _settings; }

    void setPackage(const std::string& members)
    {
        dir.write("package/info.json", "{" + members + "}");
        restart();
    }

    // Destroys the running client and constructs another on the same folder, so what was written
    // to disk carries over while state in memory does not. References into the old client, such as
    // the one from stored(), end here.
    void restart() { client.emplace(dir.path()); }

    // Clears the flag at once and gives the callback that sets it. The callback finds the client
    // through the fixture when it runs, so after a restart it marks the new one.
    Continuation done()
    {
        client->isDone = false;
        return [this] { client->isDone = true; };
    }

    /// Runs frames until the flow ends. Gives "done", or the title and message of its alert.
    std::string outcome()
    {
        EXPECT_TRUE(waitFor([&] { return client->hasStopped(); }, [&] { client->frame(); }));
        const host::Alert* alert = client->platform.alerts().current();
        return alert ? alert->title + ": " + alert->message : "done";
    }

    std::string restartAndUpdate()
    {
        restart();
        client->beginUpdate();
        return outcome();
    }

    // Joins title and message just as outcome() does, so that a test can compare the two strings
    // directly.
    static std::string alert(std::string_view titleKey, std::string_view messageKey, const auto&... values)
    {
        return sys_strings(titleKey) + ": " + T(sys_strings(messageKey), values...);
    }

    /// Answers requests whose path ends so with the reply, and serves all others.
    void disturb(const std::string& ending, const Reply& reply)
    {
        // The lambda captures by value because the site keeps it after this call's arguments are
        // gone.
        site.setPolicy([=](const auto& request) { return request.path.ends_with(ending) ? reply : Reply{}; });
    }

    /// The update root without the installed table.
    Files patchedFiles() const
    {
        auto files = readTree(root);
        files.erase("updateInfo.zip");
        return files;
    }

    host::KeyValueStore& stored() { return client->platform.keyValues(); }
    std::string installedVersion() const { return client->context.root.installedVersion(); }

    // The order of these members counts: root is built from dir, and client comes last, so it is
    // destroyed first, while its folder and server still exist.
    const std::string failure = alert("T_01", "T_01");
    Settings _settings = settings();
    LogCapture log;
    UpdateSite site;
    TempDir dir;
    std::filesystem::path root = dir.path() / "data/update_root";
    std::optional<UpdateClient> client;
};

} // namespace moru::test
