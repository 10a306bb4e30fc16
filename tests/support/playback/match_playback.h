/// Shows a recorded match in the real battle scene, by playing the battle server to a client without a socket.
#pragma once

#include "replay/match_file.h"
#include "support/client/client.h"
#include "support/module/fake_server.h"

namespace moru {
class BattleManager;
}

namespace moru::test {

/// It answers every phase report at once and sends each key frame just in time. Commands of the client are ignored.
class MatchPlayback {
public:
    /// Takes the logged-in client through the wait scene until the battle scene has faded in.
    MatchPlayback(Client& client, FakeServer& peer, MatchFile match);

    const BattleManager& battle() const { return *_battle; }
    /// A side has lost, or the recording has run out.
    bool hasEnded() const;

    /// The server's part of a frame, for a caller that steps the client itself.
    void serve() { serveUpTo(battleFrame()); }
    /// Plays at the true speed, on the stepped clock.
    void run(double seconds);
    /// Plays many times faster, in long steps, until the key frame at that logic frame or the end. It also stops
    /// when a boss stage is entered, if asked to.
    void skipTo(int frame, bool stopAtBoss = false);

private:
    int battleFrame() const;
    void serveUpTo(int frame);
    void answer(const std::string& report);

    Client& _client;
    FakeServer& _peer;
    MatchFile _match;
    const BattleManager* _battle = nullptr;
    int _keyFramesSent = 0;
    int _bossReadyReports = 0;
};

} // namespace moru::test
