/*
 * Drives one client through whole matches by touch, at the pace of the wall clock. Nearly all
 * waiting goes through waitUntil, which calls step until a condition holds; each step sleeps until
 * the frame is due, draws it and attaches the trace to a new battle scene. playUntil puts a touch
 * in between those frames whenever the board allows one. leaveResult closes a match and writes its
 * notes, which also resets the trace for the next one, so it has to run once after each match.
 */
#include "e2e/touch_player.h"

#include "battle_logic/manager/battle_manager.h"
#include "module/pto_data/battle_data.h"
#include "replay/trace.h"
#include "scene/battle_scene.h"
#include "support/client/main_scene.h"
#include "ui/base/base_pop_layer.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace moru::test {
namespace {

/// Between two touches, as a quick player would leave.
constexpr double ACTION_SECONDS = 0.35;

/// The give-up button asks in the same dialog that brings the last word of a match.
bool hasFinalMessage(const Client& client)
{
    // Only the text tells the two apart, so it must equal the question word for word; otherwise
    // the dialog that concede opens would pass for the end of the match.
    return client.has("view_common_message") &&
           client.text("view_common_message/textMessage") != "是否认输，放弃该场战斗？";
}

bool hasEnding(const Client& client)
{
    return client.has("view_pvp_battle_result") || client.has("view_co_battle_result") || hasFinalMessage(client);
}

} // namespace

void NoteBoard::write(const std::string& name, std::string_view text) const
{
    // Written aside and renamed, so that a reader never sees half a note.
    const std::filesystem::path file = _folder / name;
    const std::filesystem::path draft = _folder / (name + ".draft");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // draft before it is renamed.
    std::ofstream(draft, std::ios::binary) << text;
    std::filesystem::rename(draft, file);
}

std::optional<std::string> NoteBoard::read(const std::string& name) const
{
    std::ifstream in(_folder / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty note copies no characters and sets the fail bit of `text`, but str() still gives
    // "", so an empty note stays distinct from a missing one.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> NoteBoard::readLines(const std::string& name) const
{
    std::vector<std::string> lines;
    // A missing note gives no lines, just as an empty one does. A closing line break adds no empty
    // line: "a\nb\n" gives two.
    std::istringstream in(read(name).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Client and notes are held by reference, so both must outlive the player.
TouchPlayer::TouchPlayer(Client& client, std::string account, double drawSeconds, const NoteBoard& notes)
    : _client(client), _account(std::move(account)), _drawSeconds(drawSeconds), _notes(notes)
{}

void TouchPlayer::enterMainScene()
{
    logIn(_client, _account);
    waitUntil([&] { return _client.isShowing<MainScene>(); }, "the main scene");
    waitFor("spbtnCompeting");
}

void TouchPlayer::step()
{
    // With 0.05 seconds a frame and 0.02 already spent since the last one, this sleeps for 0.03.
    // If the due time has passed, sleep_until returns at once.
    const auto due = _lastStep + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(_drawSeconds));
    std::this_thread::sleep_until(due);
    // Taken from the clock and not from `due`, so a late frame is not made up for by a burst of
    // quick ones. The client still advances by `_drawSeconds`.
    _lastStep = std::chrono::steady_clock::now();
    _client.step(_drawSeconds);
    traceFrames();
}

void TouchPlayer::waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is asked before the deadline, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts. It is asked once a frame, which
    // playUntil relies on to add up its time.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("{} waited in vain for {}", _account, what));
        step();
    }
}

host::Node& TouchPlayer::waitFor(std::string_view path, double seconds)
{
    // A node can be there while input is still off, so both are required; a tap straight after
    // this wait then finds touches enabled.
    waitUntil([&] { return host::director().touches().isEnabled() && _client.has(path); }, std::string(path), seconds);
    return _client.get(path);
}

void TouchPlayer::tap(std::string_view path)
{
    waitFor(path);
    _client.tap(path);
}

std::string TouchPlayer::awaitNote(const std::string& name, double seconds)
{
    std::optional<std::string> text;
    // The condition stores what it reads, so `text` holds the note once the wait returns. Frames
    // go on being drawn meanwhile.
    waitUntil([&] { return (text = _notes.read(name)).has_value(); }, "the note " + name, seconds);
    return *text;
}

void TouchPlayer::searchDuel()
{
    tap("spbtnCompeting");
    tap("view_pvp_mode_select/imgbtnMatch");
}

int TouchPlayer::createFriendRoom(BATTLE_TYPE type)
{
    tap(type == BATTLE_TYPE::COOPERATION ? "spbtnCooperation" : "spbtnCompeting");
    tap("imgbtnJoin");
    tap("imgbtnRoom");
    waitFor("textnumRoomPwd");
    return std::stoi(_client.text("textnumRoomPwd"));
}

void TouchPlayer::joinFriendRoom(BATTLE_TYPE type, int code)
{
    tap(type == BATTLE_TYPE::COOPERATION ? "spbtnCooperation" : "spbtnCompeting");
    tap("imgbtnJoin");
    // The same path again on purpose: where createFriendRoom goes on with imgbtnRoom, joining goes
    // on with a second imgbtnJoin.
    tap("imgbtnJoin");
    waitFor("editRoomCode");
    _client.type("editRoomCode", std::to_string(code));
    tap("imgbtnOK");
}

bool TouchPlayer::isInBattle() const
{
    return dynamic_cast<BaseBattleScene*>(host::director().getRunningScene()) != nullptr;
}

// Call it only while isInBattle holds, since the cast to a reference throws std::bad_cast for any
// other scene.
const BaseBattleScene& TouchPlayer::battleScene() const
{
    return dynamic_cast<const BaseBattleScene&>(*host::director().getRunningScene());
}

const BattleManager& TouchPlayer::battle() const
{
    return battleScene().getBattleMgr();
}

void TouchPlayer::waitForBattle()
{
    waitUntil([&] { return isInBattle(); }, "the battle scene");
}

void TouchPlayer::traceFrames()
{
    auto* scene = dynamic_cast<BaseBattleScene*>(host::director().getCurrentScene());
    // Called after every step, but it goes on only once for each battle scene, as the lines below
    // would wipe what was recorded so far.
    if (!scene || scene == _tracedScene)
        return;
    _tracedScene = scene;
    _trace.clear();
    _playedActions.clear();
    _keyFramesSeen = 0;
    _onFrame = scene->onLogicFrame([this, scene] {
        const BattleManager& battle = scene->getBattleMgr();
        // Key frames are spaced by the settings of the match and not by this player's draw rate,
        // so traces of a fast and a slow device can be compared line by line.
        if (isKeyFrame(battle.getFrameCount(), battle.getSettings().keyFrameInterval))
            _trace.push_back(getStateLine(battle));
    });
}

void TouchPlayer::playUntil(const std::function<bool()>& condition, const std::string& what, double seconds)
{
    waitUntil(
        [&] {
            // Asked before hasEnding, so that playToTheEnd, whose condition is the ending itself,
            // returns here instead of throwing.
            if (condition())
                return true;
            if (hasEnding(_client))
                throw std::runtime_error(fmt::format("{}: the match ended before {}", _account, what));
            _sinceAction += _drawSeconds;
            // At 0.1 seconds a frame the fourth check gets there, with 0.4 against 0.35. The time
            // is reset only when act did something, so a refused try is repeated on the next
            // frame.
            if (_sinceAction >= ACTION_SECONDS && isInBattle() && act())
                _sinceAction = 0;
            return false;
        },
        what, seconds);
}

bool TouchPlayer::hasPlayedEveryTouch()
{
    const KeyFrameList& keyFrames = battle_data().commandList();
    // `_keyFramesSeen` carries over between calls, so each key frame is read once. Frames are
    // looked up from 1, hence the + 1, and one without commands gives null.
    for (; _keyFramesSeen < keyFrames.keyFrameCount(); ++_keyFramesSeen)
        if (const CommandList* commands = keyFrames.find(_keyFramesSeen + 1))
            for (const BattleCommand& command : *commands)
                if (battle_data().isSelfIndex(command.sideIndex))
                    _playedActions.insert(command.action);
    // The set holds each kind of action once, so ten purchases still count as one of the three.
    return _playedActions.size() == 3;
}

bool TouchPlayer::act()
{
    if (!host::director().touches().isEnabled() || BasePopLayer::getCurPopLayerNum() > 0)
        return false;
    const BattleManager& battle = battleScene().getBattleMgr();
    if (battle.isBattleOver() || battle.isWaitingForBossStage())
        return false;

    // Merging, buying and upgrading take turns, so that each is done even on a board that could always merge.
    const PlayerObj& board = battle.getPlayerObj(true);
    // Turn 4 gives 4 % 3 = 1 and starts with buying. A choice that is not possible falls through
    // to the next, and the turn is used up even if nothing could be done.
    switch (_actionTurn++ % 3) {
    case 0:
        if (tryMerge())
            return true;
        [[fallthrough]];
    case 1:
        if (board.getSp() >= board.getByQXCost()) {
            _client.tap("spbtnBuy", 0);
            return true;
        }
        [[fallthrough]];
    default:
        // Slots count from 1, and the lowest one that is below its top grade and affordable is
        // upgraded.
        for (int slot = 1; slot <= MAX_MORU_TEMPLATE_NUM; ++slot) {
            const MoruObj* moru = board.getMoruTemplateByIndex(slot);
            if (moru && !moru->isMaxGrade() && board.getSp() >= moru->getUpgradeCost()) {
                _client.tap(fmt::format("node_operating/moru-{}/ball", slot), 0);
                return true;
            }
        }
        // Turns that began with buying or upgrading have not tried a merge yet, so they do so
        // before giving up.
        return tryMerge();
    }
}

bool TouchPlayer::tryMerge()
{
    const PlayerObj& board = battleScene().getBattleMgr().getPlayerObj(true);
    for (int from = 1; from <= MAX_MORU_NUM; ++from) {
        const MoruObj* moving = board.getMoru(from);
        // Both orders of a pair are tried, since canOperate is asked of the dragged piece about
        // the other. An empty `from` cell ends this loop at once through `moving`.
        for (int to = 1; moving && to <= MAX_MORU_NUM; ++to) {
            const MoruObj* target = board.getMoru(to);
            if (to == from || !target || !moving->canOperate(*target) || !moving->getNode() || !target->getNode())
                continue;
            const host::Vec2 start = Client::centerOf(dynamic_cast<host::Node&>(*moving->getNode()));
            const host::Vec2 end = Client::centerOf(dynamic_cast<host::Node&>(*target->getNode()));
            _client.drag(start, end, 0.15, 0, 0);
            return true;
        }
    }
    return false;
}

void TouchPlayer::playToTheEnd(double seconds)
{
    playUntil([&] { return hasEnding(_client); }, "the end of the match", seconds);
}

void TouchPlayer::waitForTheEnd(double seconds)
{
    // Goes straight to waitUntil, so no touch is made, unlike in playToTheEnd.
    waitUntil([&] { return hasEnding(_client); }, "the end of the match", seconds);
}

void TouchPlayer::concede()
{
    tap("spbtnGiveUp");
    tap("view_common_message/imgbtnOK");
}

void TouchPlayer::leaveResult()
{
    // Touches must be on as well, because tapAt and the client's own tap below are called without
    // the wait that TouchPlayer::tap makes.
    waitUntil([&] { return hasEnding(_client) && host::director().touches().isEnabled(); }, "the result");
    // `_matches` is raised only in writeMatchNotes at the end, so the number is worked out ahead
    // here to match that of the trace.
    const int match = _matches + 1;
    if (hasFinalMessage(_client)) {
        note(fmt::format("message-{}", match), _client.text("view_common_message/textMessage"));
        _client.tapAt({20, 20});
        _client.tap("view_common_message/imgbtnOK");
        waitUntil(
            [&] {
                // Two ways lead on: straight to the main scene, or to a result view. The second
                // needs the message gone, since the message alone would satisfy hasEnding.
                return _client.isShowing<MainScene>() || (hasEnding(_client) && !_client.has("view_common_message"));
            },
            "what follows the message");
    }
    if (isInBattle()) {
        note(fmt::format("win-{}", match), battle_data().isSelfWin() ? "1" : "0");
        const std::string result =
            _client.has("view_pvp_battle_result") ? "view_pvp_battle_result" : "view_co_battle_result";
        _client.tapAt({20, 20});
        if (!_client.has(result))
            throw std::runtime_error("a tap beside the result closed it");
        // Stops as soon as the battle scene is left, so the second tap happens only when the first
        // did not lead out. The short run gives the scene time to change before it is asked again.
        for (int taps = 0; taps < 2 && isInBattle(); ++taps) {
            tap(result + "/imgbtnOK");
            _client.run(0.6);
        }
    }
    waitUntil([&] { return _client.isShowing<MainScene>(); }, "the main scene after the match");
    writeMatchNotes();
}

void TouchPlayer::writeMatchNotes()
{
    ++_matches;
    std::string lines;
    for (const std::string& line : _trace)
        lines += line + "\n";
    note(fmt::format("trace-{}", _matches), lines);
    _onFrame.reset();
    // Forgotten so that the next battle scene is traced even if it is created at the same address.
    _tracedScene = nullptr;
}

void TouchPlayer::countLeftovers()
{
    // The empty scene replaces the main one and a frame is drawn before counting, so that what is
    // counted is what outlived the earlier scenes.
    _client.show<host::Scene>();
    _client.step();
    note(fmt::format("leftovers-{}", _matches),
         fmt::format("{} nodes, {} listeners, {} timers", host::Node::liveCount(), host::Node::liveListenerCount(),
                     host::director().scheduler().liveCount()));
    _client.show<MainScene>();
    waitFor("spbtnCompeting");
}

int playInOwnProcess(const std::string& account, double drawSeconds, const NoteBoard& notes,
                     const std::function<void(TouchPlayer&)>& script)
{
    // The client is created inside the try block, so a failure to start or log in also ends in the
    // message and exit code 1. It is destroyed before the message is printed.
    try {
        Client client;
        TouchPlayer player(client, account, drawSeconds, notes);
        player.enterMainScene();
        script(player);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << account << ": " << error.what() << std::endl;
        return 1;
    }
}

} // namespace moru::test
