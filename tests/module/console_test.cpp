/*
 * Feeds lines to the debug console and checks the requests, handler calls and screen operations
 * that come of them. run() picks the route from the line, and its outcome says whether the input
 * field is cleared, not whether a request was sent.
 */
#include "module/debug/console.h"
#include "module/session_test.h"

namespace moru::test {
namespace {

using Console = SessionTest;

TEST_F(Console, EachLineSendsWhatItShould)
{
    using enum console::Outcome;
    // A dollar sign anywhere sends the line to the server as text, with its dollar signs removed.
    // Otherwise white space is dropped, including the ideographic space, and a tuple becomes an
    // array. Arguments must match the schema, so 1.5 or "3" for an integer sends nothing.
    const std::tuple<const char*, console::Outcome, std::vector<std::string>> cases[] = {
        {"$add gold 100", ClearText, {R"(rpc_server_execute("add gold 100"))"}},
        {"/rpc a$b$", ClearText, {R"(rpc_server_execute("/rpc ab"))"}},
        {"/rpc rpc_server_moru_upgrade( 3 )", KeepText, {"rpc_server_moru_upgrade(3)"}},
        {"/rpc\trpc_server_moru_upgrade(\n3\u3000)", KeepText, {"rpc_server_moru_upgrade(3)"}},
        {"/rpc rpc_server_moru_set_deck(1, (4, 5))", KeepText, {"rpc_server_moru_set_deck(1,[4,5])"}},
        {R"(/rpc rpc_server_moru_upgrade("3"))", KeepText, {}},
        {"/rpc rpc_server_moru_upgrade()", KeepText, {}},
        {"/rpc rpc_server_moru_upgrade(1.5)", KeepText, {}},
        {"/rpc rpc_server_moru_upgrade(3", KeepText, {}},
        {"/rpc rpc_server_heartbeat", KeepText, {}},
        {"/rpc rpc_server_unknown()", KeepText, {}},
        {"/eval rpc_server_heartbeat()", KeepText, {}},
        {"/", KeepText, {}},
        {"rpc rpc_server_heartbeat()", KeepText, {}},
    };
    for (const auto& [line, outcome, requests] : cases) {
        EXPECT_EQ(console::run(line), outcome) << line;
        EXPECT_EQ(peer.takeRequests(), requests) << line;
    }
    EXPECT_TRUE(logged("rpc call error. args type mismatch, except number, given string:"));
    EXPECT_TRUE(logged("rpc call error. args len mismatch, except 1, given 0, function name=rpc_server_moru_upgrade"));
}

TEST_F(Console, AServersMessageGoesToItsHandlerUnderTheSameChecks)
{
    // White space goes even from inside a string, so "a b" arrives as "ab". The record with the
    // grade -1 is refused whole, which leaves the uid at 1001.
    console::run(R"(/rpc rpc_client_tell_me("a b"))");
    console::run("/rpc rpc_client_tell_me(7)");
    console::run(R"(/rpc rpc_client_user_prop({"uid": 5, "grade": -1}))");
    EXPECT_THAT(ui.toasts, ElementsAre("ab"));
    EXPECT_EQ(gUser().getUid(), 1001);
}

TEST_F(Console, RunsAScreensOperationWithoutCopyingItForEachLine)
{
    struct Counted {
        int* copies;
        int* runs;
        Counted(int& copies, int& runs) : copies(&copies), runs(&runs) {}
        Counted(const Counted& other) : copies(other.copies), runs(other.runs) { ++*copies; }
        void operator()() const { ++*runs; }
    };
    int copies = 0;
    int runs = 0;
    const console::Operations operations{{"count", std::function<void()>(Counted(copies, runs))}};
    // Building the table copies the callable, so counting starts afresh here. Copying a
    // std::function copies its target and would show up.
    copies = 0;
    for (int line = 0; line < 3; ++line)
        console::run("/count", operations);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(copies, 0);
}

} // namespace
} // namespace moru::test
