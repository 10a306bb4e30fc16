/*
 * Checks that faulty data is reported with its exact place and leaves nothing behind. The first
 * test gives one table a series of broken files and then a good one, which stays loaded. The
 * second reads several texts into the same settings object.
 */
#include "support/temp_dir.h"
#include "tool/cfg_tool.h"
#include "tool/resources.h"
#include "tool/settings.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Row {
    std::array<int, 2> cost;

    static Row read(const JsonView& json) { return {json.get<std::array<int, 2>>("cost")}; }
};

struct cfg_sample : CfgList<Row> {
    static constexpr std::string_view name = "sample";
};

TEST(Tables, AnErrorNamesFileRowAndFieldAndAGoodTableIsReadOnce)
{
    const test::TempDir folder;
    resources::addSearchPath(folder.path());
    // The file is not there yet. This failure must not be remembered, or the loads below would not
    // read the files written for them.
    EXPECT_THAT(loadCfg<cfg_sample>, ThrowsMessage<DataError>(StrEq("data/cfg_sample.json: missing resource")));

    const std::pair<std::string, std::string> faults[] = {
        {R"([{"cost": [1, 2]}, {}])", R"(row 2: "cost": missing)"},
        {R"([{"cost": [1]}])", R"(row 1: "cost": expected 2 entries)"},
        {R"([{"cost": [1, 2.5]}])", R"(row 1: "cost": entry 2: expected a whole number)"},
        {"[\n{]", "line 2: not valid JSON"},
        {std::string(1000, '['), "nested too deeply"},
    };
    // Each round overwrites the same file, so each failed load has to be followed by a fresh read.
    for (const auto& [text, error] : faults) {
        folder.write("data/cfg_sample.json", text);
        EXPECT_THAT(loadCfg<cfg_sample>, ThrowsMessage<DataError>(StrEq("data/cfg_sample.json: " + error)));
    }

    folder.write("data/cfg_sample.json", R"([{"cost": [1, 2]}])");
    EXPECT_EQ(loadCfg<cfg_sample>().at(1).cost[1], 2);
    // The folder is off the search path now, so the lookups below rely on the table already in
    // memory. Rows count from 1, which puts 0 and 2 just outside a table of one row.
    resources::clearSearchPaths();
    EXPECT_EQ(loadCfg<cfg_sample>().find(0), nullptr);
    EXPECT_EQ(loadCfg<cfg_sample>().find(2), nullptr);
}

TEST(Settings, AFileOverridesDefaultsOrChangesNothing)
{
    Settings values;
    // Wraps the read in a callable, because ThrowsMessage has to make the call itself. The text is
    // captured by value, since the parameter is gone by then.
    const auto reading = [&](const char* text) { return [&, text] { values.read(JsonDocument("f", text).root()); }; };
    reading(R"({"DEBUG": 0})")();
    EXPECT_THAT(reading(R"({"DEBUG": 5, "X": 1})"), ThrowsMessage<DataError>(StrEq(R"(f: "X": unknown setting)")));
    EXPECT_THAT(reading(R"({"DEBUG": "5"})"), ThrowsMessage<DataError>(StrEq(R"(f: "DEBUG": expected a number)")));
    // The first faulty text holds a valid 5 for DEBUG before its unknown setting, so the 0 shows
    // that nothing of a failed read is kept.
    EXPECT_EQ(values.DEBUG, 0);
    EXPECT_EQ(values.CLIENT_VERSION, 1);
}

} // namespace
} // namespace moru
