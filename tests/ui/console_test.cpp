/*
 * Drives the debug console through its text box and Go button, and checks whether the console
 * stays open, what is sent to the server, what is left in the box and what is logged. The fixture
 * is itself the log capture and shows a bare scene on an offline client. Both tests type through
 * enter, which opens the console again when the line before has closed it, so that lines can
 * follow one another in one test.
 */
#include "host/director/director.h"
#include "host/widget/edit_box.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "ui/base/base_scene.h"
#include "ui/debug/debug_pop_layer.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

struct Console : testing::Test, test::LogCapture {
    host::EditBox& box() const { return dynamic_cast<host::EditBox&>(client.get("view_debug/editLine")); }

    /// Types the line into an empty box, opening a console if there is none, and presses Go.
    void enter(std::string_view line, bool keepsKeyboard = true)
    {
        if (!client.has("view_debug")) {
            DebugPopLayer::open();
            client.run(0.1);
        }
        box().setText("");
        client.type("view_debug/editLine", line);
        if (!keepsKeyboard)
            host::director().keyboard().press(host::Key::Escape);
        client.tap("view_debug/spbtnGo");
    }

    // The order of these members matters: client refers into offline, and the scene is shown
    // through client.
    test::OfflineClient offline;
    test::Client& client = offline.client;
    BaseScene& scene = client.show<BaseScene>();
};

// A refused line stays in the box. One that begins with $ is sent to the server inside
// rpc_server_execute, even if the rest names a local operation, and leaves the box empty.
TEST_F(Console, ANameUpToAnyBlankRunsTheOperationOfThatName)
{
    const std::string_view fullWidthSpace = "\u3000";
    const struct {
        std::string line;
        bool staysOpen;
        std::vector<std::string> requests;
        std::string left, logged;
    } cases[] = {
        {"/popDown", false, {}, "", ""},
        {"/popDown" + std::string(fullWidthSpace), false, {}, "", ""},
        {"/popDown now", true, {}, "/popDown now", "console: /popDown takes no argument"},
        {"/open", true, {}, "/open", ""},
        {"/updateView", true, {}, "/updateView", ""},
        {"/rpc" + std::string(fullWidthSpace) + "rpc_server_moru_upgrade(3)",
         true,
         {"rpc_server_moru_upgrade(3)"},
         "/rpc" + std::string(fullWidthSpace) + "rpc_server_moru_upgrade(3)",
         ""},
        {"/rpc", true, {}, "/rpc", "console: /rpc needs an argument"},
        {"/popdown", true, {}, "/popdown", "console: there is no operation /popdown"},
        {"/ popDown", true, {}, "/ popDown", "console: there is no operation /"},
        {"/", true, {}, "/", ""},
        {"$/popDown", true, {R"(rpc_server_execute("/popDown"))"}, "", ""},
    };
    for (const auto& entry : cases) {
        // The capture spans all cases, so each case looks only at the lines logged after this
        // count.
        const std::size_t before = lines().size();
        enter(entry.line);
        EXPECT_EQ(client.count("view_debug"), entry.staysOpen ? 1 : 0) << entry.line;
        EXPECT_EQ(offline.peer.takeRequests(), entry.requests) << entry.line;
        // A closed console has no box left to read.
        if (entry.staysOpen) {
            EXPECT_EQ(box().getText(), entry.left) << entry.line;
        }
        const std::vector<std::string> logged(lines().begin() + static_cast<std::ptrdiff_t>(before), lines().end());
        if (entry.logged.empty()) {
            // Other code may log meanwhile, so only lines of the console itself count as a
            // complaint.
            EXPECT_THAT(logged, Each(Not(HasSubstr("console:")))) << entry.line;
        } else {
            EXPECT_THAT(logged, Contains(HasSubstr(entry.logged))) << entry.line;
        }
    }
}

TEST_F(Console, AnOperationWithoutArgumentsIsReachedAsPopDownIs)
{
    // Escape takes the keyboard from the box, a line that runs nothing leaves it so, and the console's opening gives it
    // back.
    enter("/", false);
    // Without this check the test would also pass with a box that had never lost the keyboard.
    EXPECT_FALSE(box().hasFocus());
    enter("/onOpened", false);
    EXPECT_TRUE(box().hasFocus());
}

} // namespace
} // namespace moru
