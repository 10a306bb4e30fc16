/*
 * Pins down what readJson accepts, which fault it reports and at which byte, with the library's
 * own parser as the yardstick for values. The result holds either a json or a JsonFault, and
 * std::get throws if it is not the one a test expects. Depth counts from 0 at the outermost value;
 * an array's elements and an object's keys and values lie one deeper than their container.
 * JsonDocument is checked on top of that: it turns a fault into an exception, whose text begins
 * with the document's name.
 */
#include "support/work_done.h"
#include "tool/json_reader.h"
#include "tool/json_view.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stop_token>

namespace moru {
namespace {

using nlohmann::json;
using testing::StrEq;
using testing::ThrowsMessage;

std::string arrays(int count, std::string_view inside = "")
{
    return std::string(count, '[') + std::string(inside) + std::string(count, ']');
}

// The text goes into the innermost object, so a count of 2 with "a": 1 inside gives {"a": {"a":
// 1}}. A count below 1 still gives one object.
std::string objects(int count, std::string_view inside = "")
{
    std::string text = "{" + std::string(inside) + "}";
    for (int level = 1; level < count; ++level)
        text = R"({"a": )" + text + "}";
    return text;
}

/// Whether the library's parser with a depth callback, the way both readers used to limit the depth, finds the text
/// too deep.
bool isTooDeepByCallback(const std::string& text, int maxDepth)
{
    bool isTooDeep = false;
    // Once set, the flag stays set, and the callback refuses everything that follows. The false at
    // the end makes invalid text give a discarded value instead of an exception.
    const json ignored = json::parse(
        text, [&](int depth, json::parse_event_t, json&) { return !(isTooDeep |= depth > maxDepth); }, false);
    return isTooDeep;
}

TEST(JsonReader, RefusesWhatNestsDeeperThanAskedAndReadsTheRestAsTheLibraryDoes)
{
    for (const int maxDepth : {2, 16, 64}) {
        // Texts on both sides of the limit: with maxDepth 2, the innermost array of arrays(3) is
        // at depth 2 and is read, while the 1 in arrays(3, "1") is at depth 3 and is refused.
        const std::string documents[] = {
            arrays(maxDepth + 1),
            arrays(maxDepth + 1, "1"),
            arrays(maxDepth + 2),
            arrays(maxDepth, R"({"x": 1})"),
            arrays(maxDepth, R"({"x": []})"),
            arrays(maxDepth, R"({"x": [1]})"),
            objects(maxDepth + 1),
            objects(maxDepth + 1, R"("a": 1)"),
            objects(maxDepth, R"("a": {})"),
            R"({"list": [1, 2.5, -3, true, null, "text", {"nested": ["x"]}], "b": {}})",
        };
        for (const std::string& text : documents) {
            SCOPED_TRACE(testing::Message() << maxDepth << ": " << text);
            const auto read = readJson(text, maxDepth);
            const bool isTooDeep = isTooDeepByCallback(text, maxDepth);
            if (isTooDeep)
                EXPECT_EQ(std::get<JsonFault>(read).kind, JsonFault::Kind::TooDeep);
            else
                EXPECT_EQ(std::get<json>(read), json::parse(text));
        }
    }
}

TEST(JsonReader, ReadsEveryValueKindAndKeepsTheLastOfATwiceGivenName)
{
    const auto read = readJson(R"({"a": 1, "b": [18446744073709551615, -1, 0.5, "é", false, null], "a": 2})", 16);
    EXPECT_EQ(std::get<json>(read), json::parse(R"({"a": 2, "b": [18446744073709551615, -1, 0.5, "é", false, null]})"));
    // The comparison above converts between kinds of numbers, so it would also hold if 2^64 - 1
    // had been read as a rounded double. Only the kind shows that it was not.
    EXPECT_TRUE(std::get<json>(read)["b"][0].is_number_unsigned());
}

TEST(JsonReader, TakesOneValueAndWhitespaceOnlyAndSaysWhereItStopped)
{
    using namespace std::string_literals;
    using enum JsonFault::Kind;
    struct Case {
        std::string text;
        int maxDepth;
        std::optional<JsonFault> fault;
    };
    const std::string deepInside = R"({"a": [1, 2], "b": {"c": [[]]}})";
    // The byte counts from 1 and is the last one of the token that is refused: in [["x"]] with
    // depth 1, "x" takes bytes 3 to 5, so the fault is at 5. The suffix s keeps a NUL and what
    // follows it in the string; a plain literal would end there.
    const Case cases[] = {
        {"{\"a\": 1} \r\n\t", 16, std::nullopt},
        {"{\"a\": 1}\0{\"b\": 2}"s, 16, JsonFault{NotJson, 9}},
        {"{\"a\": 1} \n\0 "s, 16, JsonFault{NotJson, 11}},
        {"{\"a\": 1} x", 16, JsonFault{NotJson, 10}},
        {"\0"s, 16, JsonFault{NotJson, 1}},
        {"[1,\0 2]"s, 16, JsonFault{NotJson, 4}},
        {"\"a\0b\""s, 16, JsonFault{NotJson, 3}},
        {"12\0"s, 16, JsonFault{NotJson, 3}},
        {"[[[]]]", 1, JsonFault{TooDeep, 3}},
        {R"([["x"]])", 1, JsonFault{TooDeep, 5}},
        {R"([{"a": 1}])", 1, JsonFault{TooDeep, 5}},
        {deepInside, 2, JsonFault{TooDeep, deepInside.find("[[]]") + 2}},
        {R"(["x"])", 0, JsonFault{TooDeep, 4}},
        {"[]", 0, std::nullopt},
        {"1", -1, JsonFault{TooDeep, 1}},
        {"[]", -1, JsonFault{TooDeep, 1}},
        {R"("")", -5, JsonFault{TooDeep, 2}},
    };
    for (const auto& [text, maxDepth, fault] : cases) {
        SCOPED_TRACE(testing::Message() << maxDepth << ": " << testing::PrintToString(text));
        const auto read = readJson(text, maxDepth);
        if (!fault) {
            EXPECT_EQ(std::get<json>(read), json::parse(text));
            continue;
        }
        // With get_if a text that was wrongly taken fails its own case only; std::get would throw
        // and leave the remaining cases unchecked.
        const auto* found = std::get_if<JsonFault>(&read);
        if (found == nullptr) {
            ADD_FAILURE() << "taken";
            continue;
        }
        EXPECT_EQ(found->kind, fault->kind);
        EXPECT_EQ(found->byte, fault->byte);
    }
}

TEST(JsonReader, AStopRequestEndsTheReadingAtTheValueItReached)
{
    std::string text = "[0";
    while (text.size() < (1U << 20U))
        text += ",0";
    text += "]";
    std::stop_source stop;
    // Requested before the reading starts, so the result depends on no timing: the reading ends at
    // byte 1, the opening bracket.
    stop.request_stop();

    const auto read = readJson(text, 16, stop.get_token());
    const auto* fault = std::get_if<JsonFault>(&read);
    ASSERT_NE(fault, nullptr);
    EXPECT_EQ(fault->kind, JsonFault::Kind::Stopped);
    EXPECT_EQ(fault->byte, 1U);
    EXPECT_THROW(JsonDocument("list", text, stop.get_token()), ReadingStopped);
    // The same text is read to its end without a stop. Each zero takes two bytes with the
    // character before it, and one bracket closes: 1,048,577 bytes, halved and rounded down, are
    // 524,288 zeros.
    EXPECT_EQ(std::get<json>(readJson(text, 16)).size(), text.size() / 2);
}

TEST(JsonReader, TakesTimeInLineWithTheLength)
{
    // Empty objects in an array made the library's own depth callback cost the square of their number. Judged by this
    // thread's CPU time, the least of a few runs: the time that other work on the machine takes counts for nothing.
    const auto cost = [](int objects) {
        std::string text = "[{}";
        for (int object = 1; object < objects; ++object)
            text += ",{}";
        text += "]";
        auto least = std::chrono::nanoseconds::max();
        for (int run = 0; run < 3; ++run) {
            const auto began = test::threadCpuTime();
            EXPECT_EQ(std::get<json>(readJson(text, 64)).size(), objects);
            least = std::min(least, test::threadCpuTime() - began);
        }
        return least;
    };
    // Sixteen times as long: linear time takes sixteen times as much, the square 256 times.
    const auto shorter = cost(10'000);
    const auto longer = cost(160'000);
    // A factor of 48 leaves linear time a threefold margin, and is still less than a fifth of the
    // 256 that quadratic time would take.
    EXPECT_LT(longer, shorter * 48) << test::cpuText(longer) << " against " << test::cpuText(shorter);
}

TEST(JsonReader, ADocumentNamesItsFaultAndWhereItIs)
{
    const std::pair<std::string, std::string> faults[] = {
        {"", "line 1: not valid JSON"},          {"[\n{]", "line 2: not valid JSON"},
        {"[1]\n\n x", "line 3: not valid JSON"}, {"{\"a\": 1e999}", "a number is too large"},
        {arrays(66), "nested too deeply"},       {objects(66), "nested too deeply"},
    };
    for (const auto& [text, error] : faults)
        EXPECT_THAT([&] { JsonDocument("sample", text); }, ThrowsMessage<DataError>(StrEq("sample: " + error)));
    // The deepest arrays a document takes: 65 of them, the innermost at depth 64. The 66 above go
    // one deeper.
    EXPECT_EQ(JsonDocument("sample", arrays(64, "[]")).root().dump(), arrays(65));
}

} // namespace
} // namespace moru
