/*
 * Takes an arena run through its states: buying a ticket leads from Nothing to Selecting, the last
 * pick to Gaming, and enough wins or losses to Over; quitting then clears the run. Every handler
 * checks the state or the progress of the run before it changes anything, and ends by pushing the
 * arena to the client.
 */
#include "devserver/game/arena.h"

#include "battle_logic/battle_const.h"
#include "data/cfg_moru.h"
#include "data/cfg_progress.h"
#include "devserver/game/inventory.h"

namespace moru::devserver {
namespace {

using State = ArenaRun::State;

constexpr int TICKET_DIAMONDS = 100;
constexpr int CHOICES_A_PICK = 3;
constexpr int LOSSES_A_RUN = 3;

// Types already in the deck are left out, so a deck cannot hold the same one twice. It must
// therefore run after a pick has been added.
void offerChoices(Player& player)
{
    std::vector<int> types;
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType)
        if (!contains(player.arena.deck, qxType))
            types.push_back(qxType);
    player.arena.choices = player.environment.dice.pickSome(types, CHOICES_A_PICK);
}

} // namespace

void countArenaMatch(Player& player, bool isWin)
{
    ArenaRun& run = player.arena;
    // Matches that end outside the playing state do not count, so the totals cannot move past the
    // end of a run.
    if (run.state != State::Gaming)
        return;
    ++(isWin ? run.win : run.lose);
    // The third loss ends the run, and so does a win for the last row of the reward table, beyond
    // which there would be nothing to claim.
    if (run.lose == LOSSES_A_RUN || run.win == loadCfg<cfg_arena_win_reward>().size())
        run.state = State::Over;
    player.pushArena();
}

void handle(Player& player, const pto::rpc_server_battle_arena_buy_ticket& /*request*/)
{
    require(player.arena.state == State::Nothing, "本轮竞技场还没有结束");
    pay(player, {{item_key::DIAMOND, TICKET_DIAMONDS}});
    player.arena.state = State::Selecting;
    offerChoices(player);
    player.pushArena();
}

void handle(Player& player, const pto::rpc_server_battle_arena_select_ball& request)
{
    ArenaRun& run = player.arena;
    require(run.state == State::Selecting && contains(run.choices, request.qxType), "不能选择这个摩露");
    run.deck.push_back(request.qxType);
    if (run.deck.size() == MAX_MORU_TEMPLATE_NUM)
        run.state = State::Gaming;
    else
        offerChoices(player);
    player.pushArena();
}

void handle(Player& player, const pto::rpc_server_battle_arena_get_reward& request)
{
    ArenaRun& run = player.arena;
    // The index is a number of wins: after 3 wins, rewards 1 to 3 can be claimed, even while the
    // run goes on.
    require(request.index >= 1 && request.index <= run.win, "胜场次数不足");
    require(!contains(run.rewardsTaken, request.index), "奖励已经领取过了");
    run.rewardsTaken.push_back(request.index);
    grant(player, {loadCfg<cfg_arena_win_reward>().at(request.index).reward});
    player.pushArena();
}

void handle(Player& player, const pto::rpc_server_battle_arena_quit& /*request*/)
{
    require(player.arena.state == State::Over, "本轮竞技场还没有结束");
    ItemList unclaimed;
    // Collects what was not claimed by hand: with 4 wins and rewards 1 and 3 taken, rows 2 and 4
    // are granted.
    for (int wins = 1; wins <= player.arena.win; ++wins)
        if (!contains(player.arena.rewardsTaken, wins))
            unclaimed.push_back(loadCfg<cfg_arena_win_reward>().at(wins).reward);
    if (!unclaimed.empty())
        grant(player, unclaimed);
    // Wins and taken rewards are wiped here, so the unclaimed rewards have to be gathered before.
    player.arena = {};
    player.pushArena();
}

} // namespace moru::devserver
