#include "module/network/untrusted_json.h"
#include "tool/json_view.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace moru {
namespace {

/// An array of empty objects as long as the argument in bytes: the shape that made reading cost the square of the
/// length.
std::string emptyObjects(std::size_t bytes)
{
    std::string text = "[{}";
    while (text.size() + 4 <= bytes)
        text += ",{}";
    return text + "]";
}

std::string scriptList(int entries)
{
    std::string text = "[";
    for (int entry = 0; entry < entries; ++entry)
        text += fmt::format(R"({}{{"url": "scripts/part{}/file{}.json", "md5": "{:032x}"}})", entry > 0 ? "," : "",
                            entry % 40, entry, entry * 7919);
    return text + "]";
}

/// What the update flow reads: its documents may nest 64 deep.
void ReadUpdateDocument(benchmark::State& state, const std::string& text)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(JsonDocument("bench", text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

/// What a server's message carries: 16 deep.
void ReadMessageText(benchmark::State& state, const std::string& text)
{
    for ([[maybe_unused]] auto iteration : state)
        if (pto::parseJson(text).is_discarded())
            state.SkipWithError("the text was refused");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ReadUpdateDocument, EmptyObjects1MiB, emptyObjects(1 << 20))->Unit(benchmark::kMillisecond);
// The largest configuration that the update takes, in the shape that is slowest to read, on the main thread.
BENCHMARK_CAPTURE(ReadUpdateDocument, EmptyObjects256KiB, emptyObjects(256 << 10))->Unit(benchmark::kMillisecond);
// The largest DNS answer or client information, likewise.
BENCHMARK_CAPTURE(ReadMessageText, EmptyObjects64KiB, emptyObjects(64 << 10))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadUpdateDocument, ScriptList50000, scriptList(50'000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadMessageText, EmptyObjects1MiB, emptyObjects(1 << 20))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru
