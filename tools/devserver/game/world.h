/// All that outlasts a connection: the accounts and the lobby.
#pragma once

#include "devserver/game/lobby.h"

namespace moru::devserver {

class World {
public:
    World(const Options& options, int port);

    /// The account of that name, made on first use. It lives as long as the world.
    Player& account(const std::string& name);
    std::vector<const Player*> players() const;
    Lobby& lobby() { return _lobby; }

    void setTime(Time now) { _environment.now = now; }
    /// Does what has become due: new days, practice partners, key frames.
    void update();

private:
    Environment _environment;
    std::map<std::string, Player> _accounts;
    Lobby _lobby;
};

} // namespace moru::devserver
