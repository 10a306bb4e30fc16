/*
 * Runs the built programs as separate processes and checks their exit status, output and error
 * text. runProgram writes the match into a temporary folder, starts the program there through the
 * shell and reads back the two files its output went to. MATCH is the valid input, from which the
 * tests of bad input make their variants by one replacement each.
 */
#include "test_match.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <sys/wait.h>

#include <cstdlib>

namespace moru::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct Outcome {
    // The exit code itself, already taken out of the wait status that std::system returns.
    int status = 0;
    std::string out;
    std::string err;
};

/// Runs the program in a folder of its own, where `match` is the file match.json.
Outcome runProgram(std::string_view name, const std::string& arguments = "", std::string_view match = "")
{
    const TempDir folder;
    folder.write("match.json", match);
    // The arguments are not quoted, so the shell splits them into words. If cd fails, the program
    // does not start and no output file appears, so value() below throws.
    const std::string command =
        "cd '" + folder.path().string() + "' && '" + programPath(name).string() + "' " + arguments + " >out 2>err";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), resources::readFile(folder.path() / "out").value(),
            resources::readFile(folder.path() / "err").value()};
}

constexpr std::string_view PLAYER = R"({"baseInfo": {"name": "a", "grade": 1, "honor": 0},
    "cfg": {"sp": 100, "hp": 3, "cost": 10, "costDelta": 10, "critChance": 100, "critDamage": 1500},
    "balls": [{"qxType": 1, "lv": 1}, {"qxType": 2, "lv": 1}, {"qxType": 3, "lv": 1}, {"qxType": 4, "lv": 1},
              {"qxType": 5, "lv": 1}]})";

// Key frame 11 falls on frame 11 * 5 = 55, between the two states that the replay test prints, so
// its purchase shows in the second one alone.
const std::string MATCH = T(R"({"battleType": 1, "seed": 67, "maxFrames": 60, "players": [%s, %s],
    "settings": {"logicFPS": 50, "oneRoundTime": 120, "keyFrameInterval": 5},
    "keyFrames": [{"keyFrameNum": 11, "commands": [2200000]}]})",
                            PLAYER, PLAYER);

TEST(Replay, WritesEveryNthStateTheLastOneAndTheEnd)
{
    const Outcome outcome = runProgram("moru_replay", "match.json --every 40", MATCH);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // Frame 60 is no multiple of 40 and is printed as the last one. Side 2 has paid 10 SP by then
    // and its cost has gone up to 20. Loser 0 means that the frame limit came before a defeat.
    EXPECT_EQ(outcome.out,
              "frame=40 round=1 seed=67"
              " | hp=3 sp=100 cost=10 grades=1,1,1,1,1 bullets=0 traps=0 cells=- monsters=-"
              " | hp=3 sp=100 cost=10 grades=1,1,1,1,1 bullets=0 traps=0 cells=- monsters=-\n"
              "frame=60 round=1 seed=38615"
              " | hp=3 sp=100 cost=10 grades=1,1,1,1,1 bullets=0 traps=0 cells=- monsters=10015:100@20"
              " | hp=3 sp=90 cost=20 grades=1,1,1,1,1 bullets=0 traps=0 cells=9:1*1 monsters=20015:100@20\n"
              "end frame=60 loser=0\n");
}

TEST(Replay, BadInputGivesOneClearLineAndNoTrace)
{
    const struct {
        std::string from;
        std::string to;
        std::string complaint;
        std::string arguments = "match.json";
    } cases[] = {
        {R"("qxType": 1)", R"("qxType": 45)", "players[0].balls[0].qxType is 45"},
        {R"("lv": 1)", R"("lv": 0)", "players[0].balls[0].lv is 0"},
        {R"({"qxType": 1, "lv": 1},)", "", "expected 5 entries, found 4"},
        {R"("logicFPS": 50)", R"("logicFPS": 0)", "logicFPS is 0"},
        {R"("battleType": 1)", R"("battleType": 4)", "battleType"},
        {"2200000", R"("buy")", "commands"},
        {"{", "", "match.json"},
        {"", "", "absent.json", "absent.json"},
        {"", "", "--every", "match.json --every 0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.complaint);
        std::string match = MATCH;
        // Only the first match is replaced, hence the complaints about players[0]. An empty `from`
        // is found at 0 and changes nothing, which suits the cases that vary the arguments. A text
        // no longer in MATCH makes replace throw, so an outdated case cannot pass.
        match.replace(match.find(each.from), each.from.size(), each.to);
        const Outcome outcome = runProgram("moru_replay", each.arguments, match);
        EXPECT_EQ(outcome.status, 1);
        // Bad input must be refused before the first state is printed.
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr(each.complaint));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1);
    }
}

TEST(Headless, PlaysItsDuelToTheEnd)
{
    const Outcome outcome = runProgram("moru_headless");
    EXPECT_EQ(outcome.status, 0);
    // Just the end is compared, since other messages may come before it.
    EXPECT_THAT(outcome.err, EndsWith("Winner is: 2\n"));
}

} // namespace
} // namespace moru::test
