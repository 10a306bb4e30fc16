/*
 * Keeps the arena run and the offer of choices that the server last pushed, and sends the player's
 * arena requests. A request changes nothing here: the stored state moves only when a push arrives
 * or `cleanUp` resets it. Callbacks run after a push has been stored and trimmed.
 */
#include "module/pto_data/arena_data.h"

#include "battle_logic/battle_const.h"
#include "data/cfg_moru.h"
#include "data/cfg_progress.h"
#include "module/network/checks.h"
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"

#include <algorithm>

namespace moru {

ArenaData::ArenaData(pto::HandlerRegistry& handlers, ServerStubs& server) : _server(server)
{
    handlers.add(*this, &ArenaData::rpc_client_battle_arena_info);
    mirror(
        handlers, _offer,
        [](const pto::rpc_client_battle_arena_select_ball& message) {
            std::ranges::for_each(message.choices, pto::requireType);
        },
        [](pto::rpc_client_battle_arena_select_ball& kept) {
            keepAtMost(kept.choices, MORU_TYPE_COUNT, "arena choices");
        });
}

bool ArenaData::getRwdIsReceivedByIdx(int index) const
{
    return std::ranges::count(_run.rewardIndexes, index) > 0;
}

void ArenaData::selectMoru(int qxType)
{
    _server.send(pto::rpc_server_battle_arena_select_ball{qxType});
}

void ArenaData::buyTicket()
{
    _server.send(pto::rpc_server_battle_arena_buy_ticket{});
}

void ArenaData::getReward(int index)
{
    _server.send(pto::rpc_server_battle_arena_get_reward{index});
}

void ArenaData::quitArena()
{
    _server.send(pto::rpc_server_battle_arena_quit{});
}

void ArenaData::cleanUp()
{
    // Sets NOTHING rather than emptying the optional, so `isNothing()` is true after a reset
    // though it was false before the first message. No callback runs.
    _state = State::NOTHING;
    _run = {};
    _offer = {};
}

void ArenaData::rpc_client_battle_arena_info(const pto::rpc_client_battle_arena_info& message)
{
    // The checks precede the first assignment, so a refused message leaves the previous run whole.
    // The range 0 to 3 also ensures that the cast to State gives a named state.
    pto::requireRange("arena state", message.state, 0, static_cast<int>(State::OVER));
    pto::requireRange("deck size", std::ssize(message.balls), 0, MAX_MORU_TEMPLATE_NUM);
    std::ranges::for_each(message.balls, pto::requireType);
    pto::requireRange("win count", message.win, 0);
    pto::requireRange("lose count", message.lose, 0);
    _state = static_cast<State>(message.state);
    _run = message;
    // Each win reward is taken once at most.
    keepAtMost(_run.rewardIndexes, loadCfg<cfg_arena_win_reward>().size(), "arena rewards taken");
    // Passes the kept copy, not the message, so that callbacks see the trimmed reward list.
    doPtoCallBack(_run);
}

} // namespace moru
