/*
 * Creates accounts on demand, hands out references to them, and on each update starts new days
 * before the lobby gets its turn.
 */
#include "devserver/game/world.h"

#include "devserver/game/account.h"

namespace moru::devserver {
namespace {

constexpr int FIRST_UID = 10001;

} // namespace

// Only a missing seed is replaced by a random one; a given 0 counts as a seed.
World::World(const Options& options, int port)
    : _environment{options, Dice(options.seed ? static_cast<unsigned>(*options.seed) : std::random_device()())},
      _lobby(_environment, port)
{}

Player& World::account(const std::string& name)
{
    // Uids follow the number of accounts: 10001, then 10002. Map entries never move, so references
    // handed out earlier stay valid.
    if (!_accounts.contains(name))
        _accounts.emplace(name, makePlayer(_environment, FIRST_UID + static_cast<int>(_accounts.size()), name));
    return _accounts.at(name);
}

std::vector<const Player*> World::players() const
{
    std::vector<const Player*> players;
    players.reserve(_accounts.size());
    for (const auto& [name, player] : _accounts)
        players.push_back(&player);
    return players;
}

void World::update()
{
    for (auto& [name, player] : _accounts)
        if (_environment.now >= player.day.endsAt)
            startNewDay(player);
    _lobby.update();
}

} // namespace moru::devserver
