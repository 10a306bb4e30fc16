/// Brings players together, by random matching or in friend rooms, and keeps their battle rooms until they finish.
#pragma once

#include "devserver/battle/battle_room.h"
#include "devserver/game/player.h"

namespace moru::devserver {

class Lobby {
public:
    /// `port` is where clients find the battle rooms.
    Lobby(Environment& environment, int port) : _environment(environment), _port(port) {}

    void handle(Player& player, const pto::rpc_server_start_game& request);
    void handle(Player& player, const pto::rpc_server_cancel_game& request);
    void handle(Player& player, const pto::rpc_server_create_friend_room& request);
    void handle(Player& player, const pto::rpc_server_cancel_friend_room& request);
    void handle(Player& player, const pto::rpc_server_join_friend_room& request);

    /// Ends the player's search, and loses their match.
    void onLogout(const Player& player);

    /// Null once the match is over.
    BattleRoom* findRoom(int roomId);

    void update();

private:
    struct Search {
        Player* player = nullptr;
        BATTLE_TYPE type = BATTLE_TYPE::NORMAL;
        Time since{};
        /// A friend room's code; 0 in random matching.
        int roomCode = 0;
    };

    struct Table {
        BATTLE_TYPE type = BATTLE_TYPE::NORMAL;
        /// By side; null for the practice partner.
        std::array<Player*, 2> players{};
        std::vector<pto::BattlePlayer> records;
        std::unique_ptr<BattleRoom> room;
    };

    /// The battle type that the number names, if the player may start such a match now.
    std::optional<BATTLE_TYPE> playableType(const Player& player, int battleType) const;
    /// Who else is waiting for such a match, or null.
    Player* findWaiting(const Player& player, BATTLE_TYPE type, int roomCode) const;
    void stopSearching(const Player* player);
    void startMatch(BATTLE_TYPE type, Player& first, Player* second);

    Environment& _environment;
    int _port;
    std::vector<Search> _searches;
    /// By room id.
    std::map<int, Table> _tables;
    int _lastRoomId = 0;
};

} // namespace moru::devserver
