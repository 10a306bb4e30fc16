/*
 * Pairs waiting players and carries each match from its start to its settlement. A request either
 * finds a waiting opponent and starts a match or leaves a search behind; the regular update gives
 * lone random searchers a practice partner, advances the rooms, settles finished matches and drops
 * their tables. Searches and tables hold plain pointers to players, so a player must outlive both:
 * logging out removes the search at once, but the table keeps its pointer until the update has
 * settled the match.
 */
#include "devserver/game/lobby.h"

#include "devserver/game/match_rules.h"
#include "module/pto_data/battle_data.h"
#include "tool/logger.h"

namespace moru::devserver {
namespace {

constexpr int ACCEPTED = 0;
constexpr int REFUSED = 1;
// Stands in the room code of a random search. Friend room codes start at 1000, so the two kinds of
// search never meet.
constexpr int RANDOM_MATCHING = 0;
/// The battle's generator has this many states.
constexpr int SEED_COUNT = 65536;

int resultOf(bool isAccepted)
{
    return isAccepted ? ACCEPTED : REFUSED;
}

/// A co-operative match has no winner: the two fight until their lives are gone, or one of them leaves.
std::string describe(BATTLE_TYPE type, const MatchResult& result)
{
    // Here the winner's side only tells who stayed, so its opposite is the one who left.
    if (type == BATTLE_TYPE::COOPERATION)
        return T("the co-operative match ends in wave %d%s", result.round,
                 result.isConceded ? T(" as side %d leaves", OPPONENT_SIDE(result.winner)) : "");
    return T("side %d wins in round %d%s", result.winner, result.round, result.isConceded ? " by concession" : "");
}

} // namespace

void Lobby::handle(Player& player, const pto::rpc_server_start_game& request)
{
    const auto type = playableType(player, request.battleType);
    // The answer goes out before a match can start, so the client gets it ahead of the battle
    // message.
    player.send(pto::rpc_client_start_game{request.battleType, resultOf(type.has_value())});
    if (!type)
        return;
    // A new search replaces any older one, including an open friend room, so a player has at most
    // one entry in the list.
    stopSearching(&player);
    // Whoever waited becomes the first player of the match. As a second random searcher is paired
    // at once, at most one of them waits for each battle type.
    if (Player* other = findWaiting(player, *type, RANDOM_MATCHING))
        startMatch(*type, *other, &player);
    else
        _searches.push_back({&player, *type, _environment.now});
}

void Lobby::handle(Player& player, const pto::rpc_server_cancel_game& request)
{
    // Cancelling succeeds even when there is nothing to cancel, and it ends a search of either
    // kind.
    stopSearching(&player);
    player.send(pto::rpc_client_cancel_game{request.battleType, ACCEPTED});
}

void Lobby::handle(Player& player, const pto::rpc_server_create_friend_room& request)
{
    const auto type = playableType(player, request.battleType);
    int code = 0;
    if (type) {
        stopSearching(&player);
        // Rolls again while another player waits with this code for the same battle type. Rooms of
        // different types may share a code, because joining compares both.
        do
            code = _environment.dice.roll(1000, 9999);
        while (findWaiting(player, *type, code));
        _searches.push_back({&player, *type, _environment.now, code});
    }
    player.send(pto::rpc_client_create_friend_room{request.battleType, resultOf(type.has_value()), code});
}

void Lobby::handle(Player& player, const pto::rpc_server_cancel_friend_room& request)
{
    stopSearching(&player);
    player.send(pto::rpc_client_cancel_friend_room{request.battleType, ACCEPTED});
}

void Lobby::handle(Player& player, const pto::rpc_server_join_friend_room& request)
{
    const auto type = playableType(player, request.battleType);
    // The code 0 must be turned away here, or it would match somebody who waits in random
    // matching.
    Player* host = type && request.roomCode != RANDOM_MATCHING ? findWaiting(player, *type, request.roomCode) : nullptr;
    player.send(pto::rpc_client_join_friend_room{request.battleType, resultOf(host != nullptr)});
    // The client itself shows nothing when it is turned away.
    require(type && host, "无法加入这个房间");
    // Reached only with a host. A failed attempt leaves the joining player's own search in place,
    // since only the start of a match ends it.
    startMatch(*type, *host, &player);
}

void Lobby::onLogout(const Player& player)
{
    // The search goes first, so that no match can start for a player who has left. A running match
    // only learns which side left; its table stays for the next update to settle.
    stopSearching(&player);
    for (auto& [id, table] : _tables)
        for (const int side : SIDES)
            if (table.players[toIndex(side)] == &player)
                table.room->onLeave(side);
}

BattleRoom* Lobby::findRoom(int roomId)
{
    const auto table = _tables.find(roomId);
    return table == _tables.end() ? nullptr : table->second.room.get();
}

void Lobby::update()
{
    // Kept in fractional seconds, so that a delay below one second works. Only random searches are
    // compared with it; a friend room waits until it is joined or cancelled.
    const std::chrono::duration<double> partnerDelay(_environment.options.partnerDelaySeconds);
    // A copy, as a match that starts ends its search.
    for (const Search& search : std::vector(_searches))
        if (search.roomCode == RANDOM_MATCHING && _environment.now - search.since >= partnerDelay)
            startMatch(search.type, *search.player, nullptr);

    // Results are also picked up here when a player's leaving caused them, so there is a single
    // place that settles matches.
    for (auto& [id, table] : _tables) {
        table.room->update();
        const auto& result = table.room->result();
        if (!result)
            continue;
        gLogger::info(T("room %d: %s", id, describe(table.type, *result)));
        for (const int side : SIDES)
            if (Player* player = table.players[toIndex(side)])
                settleMatch(*player, side, table.type, table.records, *result);
    }
    // Erasing waits until the loop is over, as it would invalidate the loop's iterator. It happens
    // in the same call as the settlement, so no match is booked twice.
    std::erase_if(_tables, [](const auto& entry) { return entry.second.room->result().has_value(); });
}

std::optional<BATTLE_TYPE> Lobby::playableType(const Player& player, int battleType) const
{
    const auto type = toBattleType(battleType);
    // A player counts as playing until the finished table is erased, so the last match is fully
    // booked before its plays or arena state are checked for the next.
    const bool isPlaying = std::ranges::any_of(
        _tables, [&](const auto& entry) { return std::ranges::count(entry.second.players, &player) > 0; });
    return type && !isPlaying && mayPlay(player, *type) ? type : std::nullopt;
}

Player* Lobby::findWaiting(const Player& player, BATTLE_TYPE type, int roomCode) const
{
    // Searches are appended, so the one who has waited longest is found first. Players never find
    // themselves.
    for (const Search& search : _searches)
        if (search.player != &player && search.type == type && search.roomCode == roomCode)
            return search.player;
    return nullptr;
}

void Lobby::stopSearching(const Player* player)
{
    std::erase_if(_searches, [&](const Search& search) { return search.player == player; });
}

void Lobby::startMatch(BATTLE_TYPE type, Player& first, Player* second)
{
    stopSearching(&first);
    // With a practice partner this is null, which matches no search.
    stopSearching(second);

    const Options& options = _environment.options;
    const int roomId = ++_lastRoomId;
    // The argument is evaluated even when a seed is set, so the dice advance by one roll either
    // way.
    const int seed = options.seed.value_or(_environment.dice.roll(1, SEED_COUNT));
    // Kept apart because the practice partner is derived from this same record.
    const pto::BattlePlayer firstRecord = toBattlePlayer(first, type);
    pto::rpc_client_battle_info message{
        .serverInfo = {.ip = "127.0.0.1", .port = _port, .roomId = roomId, .randomSeed = seed},
        .settings = {.oneRoundTime = options.roundSeconds},
        .players = {firstRecord,
                    second ? toBattlePlayer(*second, type) : matchPartnerTo(firstRecord, _environment.dice)}};

    // The records are copied at the start and settle the match later, so changes to a deck in the
    // meantime do not reach the battle report.
    Table table{type, {&first, second}, message.players};
    std::array<BattleRoom::Entrant, 2> entrants;
    // Both players get the same message except for their own side. Sending takes a copy, so the
    // message can be altered for the next one. The partner's side is skipped and its entrant keeps
    // the default values.
    for (const int side : SIDES) {
        if (const Player* player = table.players[toIndex(side)]) {
            entrants[toIndex(side)] = {player->profile.uid, player->account == options.laggingAccount};
            message.selfIndex = side;
            player->send(message);
        }
    }
    // The room is built from the message that the clients received, so all of them start with the
    // same seed, settings and players.
    table.room = std::make_unique<BattleRoom>(_environment, roomId, toBattleInfo(message, type), entrants);
    _tables.emplace(roomId, std::move(table));
    gLogger::info(T("room %d: %s and %s, battle type %d, seed %d", roomId, message.players[0].baseInfo.name,
                    message.players[1].baseInfo.name, static_cast<int>(type), seed));
}

} // namespace moru::devserver
