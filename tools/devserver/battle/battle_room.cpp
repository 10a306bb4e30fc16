/*
 * Runs one match between two seats, simulating it here from the same key frames that the clients
 * receive. Commands and reports are stored as they come in, and update turns them into key frames
 * and phase changes. Play starts from the roulette or, in co-operative play, from the opening, and
 * may stop for a boss entry or a finished round until a side loses or concedes. Phase messages and
 * key frames pass through a queue in the seat, which is emptied in bursts for a lagging account.
 */
#include "devserver/battle/battle_room.h"

#include "tool/logger.h"

#include <fstream>

namespace moru::devserver {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view LOGIN = "login";
constexpr std::string_view ROUND_READY = "roundReady";
constexpr std::string_view BOSS_READY = "bossReady";
constexpr std::string_view BOSS_OVER = "bossOver";
constexpr std::string_view BATTLE_OVER = "battleOver";

/// From "connect" until a client has built the battle scene and faded into it.
constexpr Time SCENE_CHANGE = 2s;
/// The roulette shows the next round's boss, which a client draws only in the frame after its "bossOver" report.
constexpr Time PAUSE_BEFORE_ROULETTE = 500ms;
/// A client that owes a report for this long has dropped out.
constexpr Time PATIENCE = 60s;
constexpr std::size_t MAX_COMMANDS_A_KEY_FRAME = 64;

host::PackageWriter phasePackage(const pto::BattlePhaseMessage& message)
{
    return toPackage(pto::rpc_client_brpc_proto{message.toText()});
}

} // namespace

// Even a message that goes out at once joins the queue first, which keeps the order.
void BattleRoom::Seat::send(host::PackageWriter package)
{
    heldBack.push_back(std::move(package));
    if (!entrant.isLagging)
        flush();
}

void BattleRoom::Seat::flush()
{
    if (peer)
        for (const host::PackageWriter& package : heldBack)
            peer->send(package);
    heldBack.clear();
}

BattleRoom::BattleRoom(Environment& environment, int id, const BattleInfo& info, const std::array<Entrant, 2>& entrants)
    : _environment(environment), _id(id), _match(info), _seats{Seat{entrants[0]}, Seat{entrants[1]}},
      _partner(static_cast<unsigned>(info.randomSeed)), _phaseStart(environment.now)
{}

// A login must match both the account and the match's random seed. A seat that is taken, or whose
// player has left, is not given out again, so nobody can rejoin a match.
std::optional<int> BattleRoom::admit(Peer& peer, const pto::BattleLogin& login)
{
    for (const int side : SIDES) {
        Seat& seat = _seats[toIndex(side)];
        if (seat.entrant.uid == login.uid && login.randomSeed == _match.info().randomSeed && !seat.peer &&
            !seat.hasLeft) {
            seat.peer = &peer;
            seat.reports.insert(LOGIN);
            peer.send(toPackage(pto::rpc_client_brpc_login_return{}));
            return side;
        }
    }
    return std::nullopt;
}

void BattleRoom::onCommands(int side, const std::vector<int>& commands)
{
    for (const int command : commands) {
        // The limit covers both sides together and starts afresh with each key frame: with 64
        // commands waiting, the next one is dropped.
        if (parseOneCommand(command).sideIndex == side && _commands.size() < MAX_COMMANDS_A_KEY_FRAME)
            _commands.push_back(command);
        else
            gLogger::warn(T("room %d: dropped command %d of side %d", _id, command, side));
    }
}

void BattleRoom::onReport(int side, const pto::BattlePhaseMessage& report)
{
    Seat& seat = _seats[toIndex(side)];
    if (report.action == "concede") {
        // The first concession stands, so a later one or a dropout cannot change the winner.
        _conceder = _conceder.value_or(side);
    } else if (report.action == BOSS_OVER && isCooperative()) {
        // Waves never pause, so each player gets the board back without waiting for the other.
        seat.send(phasePackage({"bossOver"}));
        seat.send(phasePackage({"roundBegin"}));
    } else if (report.action == BATTLE_OVER && (!_match.loser() || report.win != OPPONENT_SIDE(*_match.loser()))) {
        gLogger::error(T("room %d: side %d is out of step: it reports an end that did not happen", _id, side));
        // Counted as a report so that Ending does not wait for another. The concession below
        // decides the match in the other phases; in Ending the simulated loser does.
        seat.reports.insert(BATTLE_OVER);
        _conceder = _conceder.value_or(side);
    } else {
        for (const std::string_view action : {ROUND_READY, BOSS_READY, BOSS_OVER, BATTLE_OVER})
            if (action == report.action)
                seat.reports.insert(action);
    }
}

void BattleRoom::onLeave(int side)
{
    Seat& seat = _seats[toIndex(side)];
    seat.peer = nullptr;
    seat.hasLeft = true;
    _conceder = _conceder.value_or(side);
}

void BattleRoom::update()
{
    if (_environment.now >= _nextBurst) {
        _nextBurst = _environment.now + std::chrono::milliseconds(_environment.options.burstMilliseconds);
        for (Seat& seat : _seats)
            seat.flush();
    }
    // After "connect", a concession waits until the clients have had their time to change scenes.
    // In Ending the match already has a loser, which a late concession or dropout must not
    // overturn.
    if (_conceder && _phase != Phase::Ending && _environment.now >= _sceneReady)
        finish(OPPONENT_SIDE(*_conceder), true);
    else
        advancePhase();
}

void BattleRoom::enter(Phase phase)
{
    _phase = phase;
    _phaseStart = _environment.now;
    // Starts the key frame clock anew, so that a pause leaves no backlog to be sent in one go when
    // play resumes.
    _nextKeyFrame = _environment.now;
    _rouletteDue.reset();
}

void BattleRoom::advancePhase()
{
    const Time now = _environment.now;
    switch (_phase) {
    case Phase::Gathering:
        if (haveAllReported(LOGIN)) {
            announce({"connect"});
            // Never held back: the time that a client gets to change scenes counts from here.
            for (Seat& seat : _seats)
                seat.flush();
            _sceneReady = now + SCENE_CHANGE;
            enter(isCooperative() ? Phase::Opening : Phase::Roulette);
        }
        break;
    case Phase::Opening:
        if (now >= _sceneReady)
            beginRound();
        break;
    case Phase::Roulette:
        if (haveAllReported(ROUND_READY))
            beginRound();
        break;
    case Phase::Playing:
        // Several key frames can be due after a slow update. The phase is checked again each time
        // because sendKeyFrame may end the play.
        while (_phase == Phase::Playing && now >= _nextKeyFrame)
            sendKeyFrame();
        break;
    case Phase::BossEntry:
        if (haveAllReported(BOSS_READY)) {
            announce({"bossBegin"});
            _match.beginBossStage();
            enter(_match.loser() ? Phase::Ending : Phase::Playing);
        }
        break;
    case Phase::RoundOver:
        // Empty queues mean that a lagging client has been sent the round's last key frames before
        // the pause starts. The due time is set once, or each update would push it back.
        if (!_rouletteDue && haveAllReported(BOSS_OVER) && _seats[0].heldBack.empty() && _seats[1].heldBack.empty())
            _rouletteDue = now + PAUSE_BEFORE_ROULETTE;
        if (_rouletteDue && now >= *_rouletteDue) {
            announce({"bossOver"});
            enter(Phase::Roulette);
        }
        break;
    case Phase::Ending:
        // A client that is behind still plays to the last frame.
        if (haveAllReported(BATTLE_OVER))
            finish(OPPONENT_SIDE(_match.loser().value()), false);
        break;
    }
}

bool BattleRoom::haveAllReported(std::string_view action)
{
    bool haveAll = true;
    for (const int side : SIDES) {
        const Seat& seat = _seats[toIndex(side)];
        if (!seat.isAwaited() || seat.reports.contains(action))
            continue;
        // The answer is false even if the side is dropped below; onLeave then records a
        // concession, which a later update acts on.
        haveAll = false;
        if (_environment.now - _phaseStart > PATIENCE) {
            gLogger::warn(T("room %d: side %d never sent its %s", _id, side, action));
            if (seat.peer)
                seat.peer->close();
            onLeave(side);
        }
    }
    return haveAll;
}

void BattleRoom::announce(const pto::BattlePhaseMessage& message)
{
    for (Seat& seat : _seats)
        seat.send(phasePackage(message));
}

void BattleRoom::beginRound()
{
    // Reports are kept from the moment they arrive, even ahead of the phase that waits for them.
    // Without this, those of the last round would satisfy the waits of the next.
    for (Seat& seat : _seats)
        seat.reports.clear();
    _round = _match.round();
    announce({"roundBegin"});
    enter(Phase::Playing);
}

void BattleRoom::sendKeyFrame()
{
    const BattleSettings& settings = _match.info().settings;
    // Counted from the previous due time and not from now, so that late updates do not slow the
    // match down. An interval of 3 frames at 30 a second and speed 2 gives 1,000,000 × 3 / 30 / 2
    // = 50,000 µs.
    _nextKeyFrame += Time(1s) * settings.keyFrameInterval / settings.logicFPS / _environment.options.speed;

    std::vector<int> commands = std::exchange(_commands, {});
    // A seat without a uid is the practice partner's. It decides on the board as it stands before
    // this key frame, and its moves do not count towards the command limit.
    for (const int side : SIDES)
        if (const auto move = _seats[toIndex(side)].entrant.uid ? std::nullopt : _partner.think(_match.board(side)))
            commands.push_back(static_cast<int>(move->pack()));
    _match.addKeyFrame(commands);

    // Added after the match has taken the list, so the 0 goes to the clients but not into the
    // simulation here.
    if (commands.empty())
        commands.push_back(0);
    const auto package = toPackage(pto::rpc_client_brpc_frame_sync{_match.keyFrameCount(), std::move(commands)});
    for (Seat& seat : _seats)
        seat.send(package);

    // A loss comes first, since a match that is lost must not go on to a boss or another round.
    if (_match.loser())
        enter(Phase::Ending);
    else if (_match.isAtBossEntry())
        enter(Phase::BossEntry);
    else if (_match.round() != _round && !isCooperative())
        enter(Phase::RoundOver);
}

void BattleRoom::finish(int winner, bool isConceded)
{
    _result = {winner, isConceded, _match.round()};
    writeMatchFile();
    announce({"battleOver", winner, isConceded ? 1 : 0});
    // A lagging seat would otherwise hold the result back until its next burst.
    for (Seat& seat : _seats)
        seat.flush();
}

void BattleRoom::writeMatchFile() const
{
    if (_environment.options.matchFolder.empty())
        return;
    const auto file = _environment.options.matchFolder / T("match-%d.json", _id);
    std::ofstream out(file);
    // A failed write is logged and nothing more, so the players still get their result.
    if (!(out << _match.toMatchFile()).flush())
        gLogger::error("cannot write", file.string());
}

} // namespace moru::devserver
