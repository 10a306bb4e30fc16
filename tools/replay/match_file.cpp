/*
 * Reads a recorded match from JSON and checks it on the way, so that a replay starts from complete
 * data. read takes the battle type, settings, seed and players first, has findFault judge them
 * together, and only then reads the key frames and the length. Faults are reported through
 * JsonView's fail, and the code after such a call relies on it not returning.
 */
#include "replay/match_file.h"

#include <algorithm>
#include <limits>

namespace moru {
namespace {

// Leaves room for a round's length on top of the frame count.
constexpr int MAX_FRAMES = 2'000'000'000;

BattleSettings readSettings(const JsonView& json)
{
    return {.logicFPS = json.get<int>("logicFPS"),
            .oneRoundTime = json.get<int>("oneRoundTime"),
            .keyFrameInterval = json.get<int>("keyFrameInterval")};
}

// Demands the exact count, because callers copy or index the entries without a further check.
std::vector<JsonView> readEntries(const JsonView& json, std::size_t count)
{
    auto entries = json.elements();
    if (entries.size() != count)
        json.fail("expected " + std::to_string(count) + " entries, found " + std::to_string(entries.size()));
    return entries;
}

PlayerBattleInfo readPlayer(const JsonView& json, int side)
{
    const JsonView base = json["baseInfo"];
    const JsonView cfg = json["cfg"];
    PlayerBattleInfo player{
        .sideIndex = side,
        .baseInfo = {.name = base.get<std::string>("name"),
                     .grade = base.get<int>("grade"),
                     .honor = base.getOr("honor", 0)},
        .cfg = {.sp = cfg.get<int>("sp"),
                .hp = cfg.get<int>("hp"),
                .cost = cfg.get<int>("cost"),
                .costDelta = cfg.get<int>("costDelta"),
                .critChance = cfg.get<int>("critChance"),
                .critDamage = cfg.get<int>("critDamage")},
    };
    // The output iterator knows no end, so readEntries must have matched the count to the size of
    // balls first.
    std::ranges::transform(readEntries(json["balls"], player.balls.size()), player.balls.begin(),
                           [](const JsonView& ball) {
                               return PlayerBattleInfo::Ball{ball.get<int>("qxType"), ball.get<int>("lv")};
                           });
    return player;
}

} // namespace

MatchFile MatchFile::load(const std::filesystem::path& file)
{
    // The temporary document lives until read has returned.
    return read(JsonDocument::fromFile(file).root());
}

MatchFile MatchFile::read(const JsonView& json)
{
    MatchFile match;
    // Read with 64 bits, so that a large number is not cut to a valid type before the check.
    const auto battleType = toBattleType(json.get<std::int64_t>("battleType"));
    if (!battleType)
        json["battleType"].fail("expected 1, 2 or 3");
    match.info.battleType = *battleType;
    match.info.settings = readSettings(json["settings"]);
    match.info.randomSeed = json.get<std::int64_t>("seed");
    const auto players = readEntries(json["players"], SIDES.size());
    // A player's side follows from the position in the file, not from a field.
    for (const int side : SIDES)
        match.info.playerInfoList[toIndex(side)] = readPlayer(players[toIndex(side)], side);
    if (const auto fault = findFault(match.info))
        json.fail(*fault);

    for (const JsonView& keyFrame : json["keyFrames"].elements())
        match.keyFrames.set(keyFrame["keyFrameNum"].asInt(0, std::numeric_limits<int>::max()),
                            parseCommands(keyFrame.get<std::vector<std::int64_t>>("commands")));
    // The limit stays 147,483,647 below the largest 32-bit int, so adding a round's length does
    // not overflow. A match needs at least one frame.
    match.maxFrames = json["maxFrames"].asInt(1, MAX_FRAMES);
    return match;
}

std::vector<std::filesystem::path> listMatchFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // The directory iterator gives no fixed order; sorting makes it the same on every run.
    // Subfolders are not entered.
    std::ranges::sort(files);
    return files;
}

} // namespace moru
