/*
 * Tests the start of the program, the game's handling of the background, bad answers and failing
 * callbacks, the stacks kept for thrown errors, and the login scene. Start failures run the real
 * program in a child process and read its output files; the others drive a Game or a test client
 * in this process, step by step. The helper functions in moru::test throw in chosen ways, and the
 * tests look for their names in the traces.
 */
#include "app/config.h"
#include "app/error_report.h"
#include "app/thrown_stacks.h"
#include "scene/battle_exit.h"
#include "scene/login_scene.h"
#include "scene/main_scene.h"
#include "scene/pre_scene.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "support/web/web_server.h"
#include "tool/resources.h"
#include "ui/base/common_message_pop_layer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

// Outside any unnamed namespace and never inlined, so that a stack trace can name them.
namespace moru::test {

// Its name must not turn up in the trace of an error that was in flight while it ran.
[[gnu::noinline]] void failQuietly()
{
    try {
        throw std::logic_error("dealt with where it arose");
    } catch (const std::logic_error&) {
    }
}

/// Throws while its own clean-up throws and catches an error of its own.
[[gnu::noinline]] void failInATimer()
{
    // Destroyed while the runtime_error unwinds, so the logic_error is the later throw of the two,
    // yet the first is the one that leaves the function.
    struct CleanUp {
        CleanUp() = default;
        CleanUp(const CleanUp&) = delete;
        CleanUp& operator=(const CleanUp&) = delete;
        ~CleanUp() { failQuietly(); }
    } cleanUp;
    throw std::runtime_error("the timer failed");
}

/// Where the error was, once it is freed.
[[gnu::noinline]] const void* failQuietlyAt()
{
    try {
        throw std::logic_error("dealt with where it arose");
    } catch (const std::logic_error& error) {
        // The cast gives the start of the whole object, whatever base the reference has. The
        // address is only for comparing, since the object is gone when the function returns.
        return dynamic_cast<const void*>(&error);
    }
}

/// The runtime library throws this one.
[[gnu::noinline]] void failInTheLibrary()
{
    // `at` throws std::out_of_range for an index past the end, so the throw lies in library code
    // and this function is only its caller.
    const std::vector<int> none;
    static_cast<void>(none.at(1));
}

} // namespace moru::test

namespace moru {
namespace {

// 540 by 1200 is doubled to reach the width of 1080. 200 by 100 is scaled by 19.2 to reach the
// height of 1920, which makes it 3840 wide. 134 by 100 still counts as a portrait frame.
TEST(Config, APortraitFrameKeepsTheDesignWidthAndAWideOneItsHeight)
{
    EXPECT_EQ(config::visibleSizeFor({540, 1200}), host::Size(1080, 2400));
    EXPECT_EQ(config::visibleSizeFor({134, 100}).width, 1080);
    EXPECT_EQ(config::visibleSizeFor({200, 100}), host::Size(3840, 1920));
}

/// Runs the client in the folder under the changes to its environment, with its output in "out" and "err" there.
int runClient(const test::TempDir& folder, std::string_view environment, std::string_view arguments)
{
    // The `cd` makes relative paths such as "data" and the two output files land in the test's
    // folder. `environment` takes the arguments of `env`: "-u NAME" to unset, "NAME=value" to set.
    const std::string command = fmt::format("cd '{}' && env {} '{}' {} >out 2>err", folder.path().string(), environment,
                                            test::programPath("moru").string(), arguments);
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST(Game, WithoutADisplaySaysSoInOneLineBeforeAnythingElse)
{
    // The driver variables are unset too, as SDL could otherwise be told to use a driver that
    // needs no display.
    const test::TempDir folder;
    EXPECT_EQ(
        runClient(folder, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER", "--data-dir data"), 1);
    EXPECT_EQ(resources::readFile(folder.path() / "out"), "");
    // The pattern has to match the whole text, and its only line break is the last character, so a
    // second line would fail it.
    EXPECT_THAT(resources::readFile(folder.path() / "err").value_or(""),
                testing::MatchesRegex("moru: Cannot open a window: there is no display [^\n]*\n"));
}

TEST(Game, AFailedStartIsReportedWithTheStackOfTheCallThatFailed)
{
    const test::TempDir folder;
    // A plain file stands where the data folder's parent should be, so creating "file/data" fails
    // with "Not a directory". The offscreen and dummy drivers let the start get that far without a
    // display or sound.
    std::ofstream(folder.path() / "file").put('\n');
    EXPECT_EQ(runClient(folder, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "--data-dir file/data"), 1);
    // The line of 40 dashes that opens and closes a report, written as a regular expression.
    const std::string rule = "\\[VEK_DEBUG\\]:\t-{40}\n";
    // The game's constructor is in the trace only if it was taken where the error was raised, not where it was caught.
    EXPECT_THAT(resources::readFile(folder.path() / "err").value_or(""),
                testing::MatchesRegex(rule +
                                      "\\[VEK_ERROR\\]:\tunhandled error:\tfile/data: Not a directory\n"
                                      "\\[VEK_DEBUG\\]:\tstack traceback:\n(\\[VEK_DEBUG\\]:\t[^\n]+\n)*"
                                      "\\[VEK_DEBUG\\]:\tmoru::Game::Game\\(moru::GameOptions\\)[^\n]*\n"
                                      "(\\[VEK_DEBUG\\]:\t[^\n]+\n)*" +
                                      rule));
}

TEST(Game, ReportsEachStayInTheBackgroundOnce)
{
    test::OfflineClient offline;
    Game& game = offline.client.game();
    std::vector<int> stays;
    const auto listener = gEventMgr.regEvent(gEventConst::EV_ENTER_FOREGROUND, [&](int s) { stays.push_back(s); });

    game.enterBackground();
    // The fake clock moves on by 42000 ms, which the event reports as 42 seconds.
    offline.device.nowMs += 42000;
    game.enterForeground();
    const test::LogCapture log;
    // A second return without a stay in between must log an error and send no event. The capture
    // begins just before it, so the message can't come from the first return.
    game.enterForeground();
    EXPECT_THAT(stays, testing::ElementsAre(42));
    EXPECT_TRUE(log.contains("Enter foreground error!!!!!!!!!!!!"));
}

TEST(Game, TakesItsAddressFromASmallClientInfoAnswerOfStatus200Only)
{
    // Made before the loop, so it still holds the message about the oversized answer at the end.
    const test::LogCapture log;
    // Status, body and the address expected. An empty address means that the answer must be
    // ignored. The last two bodies sit on either side of the limit: 64 << 10 is 65536 bytes and
    // still accepted, one more is refused.
    const std::tuple<int, std::string, std::string> cases[] = {
        {200, R"({"IP": "10.1.2.3", "other": 1})", "10.1.2.3"},
        {200, "<html>", ""},
        {200, R"({"IP": 7})", ""},
        {404, R"({"IP": "10.1.2.3"})", ""},
        {200, test::paddedJson(R"("IP": "10.1.2.3")", 64 << 10), "10.1.2.3"},
        {200, test::paddedJson(R"("IP": "10.1.2.3")", (64 << 10) + 1), ""},
    };
    for (const auto& [status, body, ip] : cases) {
        test::WebServer web;
        web.setPolicy([&](const test::WebServer::Request&) { return test::WebServer::Reply{status, body}; });
        // Set before the client is made, because the game asks for its address without any further
        // call from the test.
        settings().CLIENT_INFO_URL = web.url("/clientinfo/");
        test::OfflineClient offline;
        const Game& game = offline.client.game();

        std::vector<test::WebServer::Request> requests;
        // The assignment inside the condition keeps the requests that ended the wait, for the
        // check of the path.
        ASSERT_TRUE(offline.client.waitUntil([&] { return !(requests = web.takeRequests()).empty(); }));
        EXPECT_EQ(requests.front().path, "/clientinfo/");
        // An answer that must change nothing cannot be waited for, so it is given a while to arrive.
        const bool changed =
            offline.client.waitUntil([&] { return !game.extra_cfg().IP.empty(); }, ip.empty() ? 0.3 : 20);
        EXPECT_EQ(changed, !ip.empty()) << body.substr(0, 40);
        EXPECT_EQ(game.extra_cfg().IP, ip) << body.substr(0, 40);
    }
    EXPECT_TRUE(log.contains("the response is larger than the 65536 bytes allowed"));
}

TEST(Game, OutlivesAFailingCallback)
{
    const test::TempDir folder;
    const test::LogCapture log;
    Game game({.dataDir = folder.path(), .frame = {9, 16}, .audio = std::make_unique<host::SilentAudio>()});
    const auto timer = host::director().scheduler().after(0, [] { throw std::runtime_error("boom"); });
    // The first step runs the failing timer. The second shows that the game can still be stepped
    // afterwards.
    game.step(0.1);
    game.step(0.1);
    EXPECT_TRUE(log.contains("boom"));
}

TEST(Game, AnErrorInACallbackIsReportedWithTheStackOfTheCallThatThrewIt)
{
    // Each function that throws, with its name as the trace prints it.
    const std::pair<void (*)(), std::string> cases[] = {{test::failInATimer, "moru::test::failInATimer()"},
                                                        {test::failInTheLibrary, "moru::test::failInTheLibrary()"}};
    for (const auto& [fail, name] : cases) {
        const test::TempDir folder;
        Game game({.dataDir = folder.path(), .frame = {9, 16}, .audio = std::make_unique<host::SilentAudio>()});
        const auto timer = host::director().scheduler().after(0, fail);
        // Begins after the game is made, so that the first line captured is the first line of the
        // report.
        const test::LogCapture log;
        game.step(0.1);
        const auto& lines = log.lines();
        // Opening rule, message, heading, at least one frame and closing rule make five. It is an
        // ASSERT because the lines below index into the list.
        ASSERT_GE(lines.size(), 5U) << name;
        EXPECT_EQ(lines.front(), lines.back()) << name;
        EXPECT_THAT(lines[1], testing::StartsWith("[VEK_ERROR]:\tunhandled error:\t")) << name;
        EXPECT_EQ(lines[2], "[VEK_DEBUG]:\tstack traceback:") << name;
        // Drops the three lines before the frames and the closing rule after them.
        const std::vector<std::string> frames(lines.begin() + 3, lines.end() - 1);
        // The "+" before the offset ends the name, so a longer name that begins alike does not
        // match.
        EXPECT_THAT(frames, testing::Contains(testing::StartsWith("[VEK_DEBUG]:\t" + name + "+"))) << name;
        // The error that a clean-up dealt with on the way is not the one reported.
        EXPECT_THAT(frames, testing::Not(testing::Contains(testing::HasSubstr("failQuietly")))) << name;
    }
}

/// The address of the object that an exception pointer holds.
const void* addressOf(const std::exception_ptr& error)
{
    // The catch clauses take references, so the address is that of the thrown object and not of a
    // copy. An int needs a clause of its own, as the cast to void works only on polymorphic
    // classes.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return dynamic_cast<const void*>(&exception);
    } catch (const int& number) {
        return &number;
    }
}

TEST(ErrorReport, ForgetsTheStackOfAnErrorOnceTheErrorIsFreed)
{
    // An int has no destructor for the runtime to call, a runtime_error has one.
    const std::function<void()> throws[] = {[] { throw std::runtime_error("freed"); }, [] { throw 7; }};
    for (const auto& fail : throws) {
        std::exception_ptr error;
        try {
            fail();
        } catch (...) {
            // Keeps the error alive after the catch block ends, so its stack must still be there.
            error = std::current_exception();
        }
        // Taken while the error lives; once the pointer is cleared, there is nothing left to ask.
        const void* address = addressOf(error);
        EXPECT_FALSE(thrownStack(address).empty());
        // Drops the last reference, which frees the error.
        error = nullptr;
        EXPECT_TRUE(thrownStack(address).empty());
    }
}

TEST(ErrorReport, AnErrorMadeWhereAFreedOneWasThrownGetsNoStackOfThatThrow)
{
    // If a stack outlived its error, a new error at the same address would be given the trace of
    // failQuietlyAt.
    const void* freed = test::failQuietlyAt();
    // Made, not thrown, as a promise stores the error that it is given.
    const std::exception_ptr stored = std::make_exception_ptr(std::logic_error("stored"));
    // Only a reused address puts the rule to the test, and the allocator need not reuse it.
    if (addressOf(stored) != freed)
        GTEST_SKIP() << "the allocator put the second error at another address than the first";
    try {
        std::rethrow_exception(stored);
    } catch (const std::exception& error) {
        EXPECT_THAT(stackTraceOf(error), testing::Not(testing::HasSubstr("failQuietlyAt")));
    }
}

TEST(ErrorReport, AnErrorKeepsTheStackOfItsThrowOnAnyThreadAsLongAsItLives)
{
    std::exception_ptr error;
    try {
        test::failInTheLibrary();
    } catch (...) {
        error = std::current_exception();
    }
    // Read before the pointer is moved into the thread, which leaves `error` null.
    const void* address = addressOf(error);
    std::string trace;
    // The lambda owns the only pointer left, so the error is rethrown and freed away from the
    // thread that threw it. The join makes it safe to read `trace` afterwards.
    std::thread([&trace, kept = std::move(error)] {
        try {
            std::rethrow_exception(kept);
        } catch (const std::exception& rethrown) {
            trace = stackTraceOf(rethrown);
        }
    }).join();
    // The line break in front requires the function's name to begin a line of the trace.
    EXPECT_THAT(trace, testing::HasSubstr("\nmoru::test::failInTheLibrary()+"));
    // Freed on the other thread, with the last pointer to it.
    EXPECT_TRUE(thrownStack(address).empty());
}

TEST(ErrorReport, RunsTheDestructorOfEveryErrorOnceWhetherItsStackIsKeptOrNot)
{
    // Static, because the member functions of a local class can't use the function's automatic
    // variables.
    static int destroyed = 0;
    struct Counted {
        Counted() = default;
        Counted(const Counted&) = default;
        Counted& operator=(const Counted&) = delete;
        ~Counted() { ++destroyed; }
    };
    // More errors alive at once than any table of stacks would keep.
    std::vector<std::exception_ptr> alive;
    for (int i = 0; i < 200; ++i) {
        try {
            throw Counted();
        } catch (...) {
            alive.push_back(std::current_exception());
        }
    }
    // Forgets the destructor calls made while the errors were being thrown, so that only the
    // freeing below is counted.
    destroyed = 0;
    // Each pointer is the last one to its error. A destructor that was skipped or run twice would
    // move the count off 200.
    alive.clear();
    EXPECT_EQ(destroyed, 200);
}

TEST(LoginScene, ShowsItsControlsOnTheVersionAnswerAndSendsTheTypedAccount)
{
    // A fake server that answers only when the test pushes something, so the state before the
    // version answer can be seen.
    test::FakeServer peer;
    test::Client client({.createSocket = peer.socketFactory()});
    client.game().startup();
    client.run(0.1);
    EXPECT_FALSE(client.has("spbtnLogin"));

    peer.push(pto::rpc_client_version_return{});
    // The account is still empty, so this tap must send no login.
    client.tap("spbtnLogin");
    EXPECT_TRUE(peer.sent<pto::rpc_server_login>().empty());
    client.type("editAccount", "小明");
    client.tap("spbtnLogin");
    // The login is the last request sent, and it must carry the typed name.
    EXPECT_THAT(peer.takeRequests().back(), testing::HasSubstr("小明"));

    // The server's word to enter is what leads on to the next scene.
    peer.push(pto::rpc_client_enter_scene{});
    client.step();
    EXPECT_TRUE(client.isShowing<PreScene>());
}

TEST(Game, ALostGameConnectionLeadsBackToALoginThatConnectsAgain)
{
    const std::string offer = "与服务器的连接已断开，请重新登录。";
    test::OfflineClient offline;
    test::Client& client = offline.client;
    const auto& scene = client.show<MainScene>();
    // An ordinary message is already open when the connection is lost. It must stay readable, and
    // the offer to log in comes after it is closed.
    CommonMessagePopLayer::open("金币不足");
    // Makes the game's link report itself closed; the run after it gives the client time to
    // notice.
    offline.peer.gameLink().error = host::SocketError::Closed;
    client.run(0.5);
    EXPECT_EQ(client.text("textMessage"), "金币不足");

    client.tap("imgbtnOK");
    client.run(0.5);
    EXPECT_EQ(client.text("textMessage"), offer);
    // Neither a tap beside it nor a scene that closes its pop-ups takes it away.
    client.tapAt({5, 5});
    closePopUps(scene);
    client.run(0.5);
    EXPECT_EQ(client.text("textMessage"), offer);
    EXPECT_TRUE(client.isShowing<MainScene>());

    // Throws away the requests sent so far, so the single version request counted at the end
    // belongs to the new login scene.
    offline.peer.takeRequests();
    client.tap("imgbtnOK");
    client.run(0.5);
    EXPECT_TRUE(client.isShowing<LoginScene>());
    EXPECT_FALSE(client.has("textMessage"));
    EXPECT_EQ(offline.peer.sent<pto::rpc_server_version>().size(), 1U);
}

} // namespace
} // namespace moru
