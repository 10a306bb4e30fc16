/// One match on the battle connection: relays commands in key frames and announces the phases.
#pragma once

#include "devserver/base/environment.h"
#include "devserver/base/peer.h"
#include "devserver/battle/match.h"
#include "devserver/battle/practice_partner.h"
#include "module/network/battle_phase.h"

#include <set>

namespace moru::devserver {

struct MatchResult {
    int winner = SIDE::FIRST;
    bool isConceded = false;
    int round = 1;
};

class BattleRoom {
public:
    struct Entrant {
        /// Nothing for the practice partner.
        std::optional<int> uid;
        /// Whatever is sent to this side waits for the next burst.
        bool isLagging = false;
    };

    BattleRoom(Environment& environment, int id, const BattleInfo& info, const std::array<Entrant, 2>& entrants);

    /// Seats the connection and gives its side; nothing when the login does not fit a free seat of this room.
    std::optional<int> admit(Peer& peer, const pto::BattleLogin& login);
    void onCommands(int side, const std::vector<int>& commands);
    void onReport(int side, const pto::BattlePhaseMessage& report);
    /// The player has gone and loses, unless the match is decided already.
    void onLeave(int side);

    /// Sends whatever has become due.
    void update();

    /// Set once "battleOver" has been announced; the room has nothing more to say.
    const std::optional<MatchResult>& result() const { return _result; }

private:
    enum class Phase {
        Gathering,
        /// Co-operative only: the clients build their scenes and report nothing when they are done.
        Opening,
        Roulette,
        Playing,
        BossEntry,
        RoundOver,
        Ending,
    };

    struct Seat {
        Entrant entrant;
        Peer* peer = nullptr;
        bool hasLeft = false;
        /// What the client has reported since the round began.
        std::set<std::string_view> reports;
        std::vector<host::PackageWriter> heldBack;

        bool isAwaited() const { return entrant.uid && !hasLeft; }
        void send(host::PackageWriter package);
        void flush();
    };

    bool isCooperative() const { return _match.info().battleType == BATTLE_TYPE::COOPERATION; }
    void enter(Phase phase);
    void advancePhase();
    bool haveAllReported(std::string_view action);
    void announce(const pto::BattlePhaseMessage& message);
    void beginRound();
    void sendKeyFrame();
    void finish(int winner, bool isConceded);
    void writeMatchFile() const;

    Environment& _environment;
    int _id;
    Match _match;
    std::array<Seat, 2> _seats;
    /// Plays the seat that has no uid, if there is one.
    PracticePartner _partner;
    std::vector<int> _commands;

    Phase _phase = Phase::Gathering;
    Time _phaseStart;
    /// The round that the last "roundBegin" began.
    int _round = 0;
    /// When the clients have surely entered the battle scene, and so hear the phases meant for it.
    Time _sceneReady = Time::max();
    Time _nextKeyFrame{};
    Time _nextBurst{};
    std::optional<Time> _rouletteDue;
    std::optional<int> _conceder;
    std::optional<MatchResult> _result;
};

} // namespace moru::devserver
