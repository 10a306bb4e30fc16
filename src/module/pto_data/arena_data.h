/// The player's arena run, as the server last told it, and the requests that move it on.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class ServerStubs;

class ArenaData final
    : public BasePtoData<pto::rpc_client_battle_arena_info, pto::rpc_client_battle_arena_select_ball> {
public:
    enum class State { NOTHING = 0, SELECTING = 1, GAMING = 2, OVER = 3 };

    ArenaData(pto::HandlerRegistry& handlers, ServerStubs& server);

    /// Nothing before the first message, when all four tests are false.
    std::optional<State> curState() const { return _state; }
    bool isNothing() const { return _state == State::NOTHING; }
    bool isSelecting() const { return _state == State::SELECTING; }
    bool isGaming() const { return _state == State::GAMING; }
    bool isOver() const { return _state == State::OVER; }

    /// The deck so far: at most five valid moru types.
    const std::vector<int>& getCurBalls() const { return _run.balls; }
    /// The valid moru types offered for the next pick.
    const std::vector<int>& getSelectableBalls() const { return _offer.choices; }
    int win() const { return _run.win; }
    int lose() const { return _run.lose; }
    bool getRwdIsReceivedByIdx(int index) const;

    void selectMoru(int qxType);
    void buyTicket();
    void getReward(int index);
    void quitArena();

    void cleanUp();

private:
    void rpc_client_battle_arena_info(const pto::rpc_client_battle_arena_info& message);

    ServerStubs& _server;
    std::optional<State> _state;
    pto::rpc_client_battle_arena_info _run;
    pto::rpc_client_battle_arena_select_ball _offer;
    Subscription _onReenter = onReenterGame([this] { cleanUp(); });
};

ArenaData& arena_data();

} // namespace moru
