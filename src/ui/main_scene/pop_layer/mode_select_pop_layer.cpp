/*
 * Leads the player from the choice of opponent to a match. Random matching opens the matching
 * pop-up with the start of the game as its callback; the friend way goes on to creating a room or
 * entering a code. Requests go out through the battle store, and the pop-ups move on when its
 * reply arrives, with a result of 0 meaning success. The battle type is handed along at each step,
 * since it picks both the layout and the request.
 */
#include "ui/main_scene/pop_layer/mode_select_pop_layer.h"

#include "module/pto_data/battle_data.h"
#include "tool/language.h"
#include "ui/tool/color_tool.h"

#include <utility>

namespace moru {
namespace {

std::string layoutOf(BATTLE_TYPE battleType, std::string_view screen)
{
    // COOPERATION with "friend_join" gives csb/view_node/view_cooperation_friend_join.csb; every
    // other battle type takes the pvp layouts.
    return T("csb/view_node/view_%s_%s.csb", battleType == BATTLE_TYPE::COOPERATION ? "cooperation" : "pvp", screen);
}

} // namespace

// Each choice closes before the next pop-up opens: closing switches on the input that opening keeps off.

ModeSelectPopLayer::ModeSelectPopLayer(BATTLE_TYPE battleType)
    : BasePopLayer({.csbPath = layoutOf(battleType, "mode_select")})
{
    onClick("imgbtnJoin", [this, battleType] {
        popDown(false);
        FriendModeSelectPopLayer::open(battleType);
    });
    onClick("imgbtnMatch", [this, battleType] {
        popDown(false);
        BattleMatchingPopLayer::open([battleType] { battle_data().startGame(battleType); });
    });
}

FriendModeSelectPopLayer::FriendModeSelectPopLayer(BATTLE_TYPE battleType)
    : BasePopLayer({.csbPath = layoutOf(battleType, "friend_mode_select")}), _battleType(battleType)
{}

void FriendModeSelectPopLayer::initEvent()
{
    onClick("imgbtnJoin", [this] {
        popDown(false);
        FriendJoinPopLayer::open(_battleType);
    });
    onClick("imgbtnRoom", [this] {
        // The flag is read and set in one step, so a second click while the reply is on its way
        // sends no second request.
        if (!std::exchange(_isCreating, true))
            battle_data().createFriendRoom(_battleType);
    });
}

void FriendModeSelectPopLayer::regEvent()
{
    using Reply = pto::rpc_client_create_friend_room;
    listen(battle_data().regPtoCallBack<Reply>([this](const Reply& reply) {
        if (reply.result != 0)
            return;
        popDown(false);
        FriendWaitPopLayer::open(_battleType, reply.roomCode);
    }));
}

FriendJoinPopLayer::FriendJoinPopLayer(BATTLE_TYPE battleType)
    : BasePopLayer({.csbPath = layoutOf(battleType, "friend_join")}), _battleType(battleType)
{}

void FriendJoinPopLayer::initUI()
{
    _editBox.setName("editRoomCode");
    _editBox.setFontColor(gColor::BLACK);
    _editBox.setPlaceholder(T("房间号"));
}

void FriendJoinPopLayer::initEvent()
{
    onClick("imgbtnOK", [this] { join(); });
    _editBox.setOnReturn([this] { join(); });
}

void FriendJoinPopLayer::regEvent()
{
    using Reply = pto::rpc_client_join_friend_room;
    // Success locks the pop-up in InRoom, where tryClose refuses. A refusal goes back to Idle, so
    // that the player can close it or try another code.
    listen(battle_data().regPtoCallBack<Reply>(
        [this](const Reply& reply) { _state = reply.result == 0 ? State::InRoom : State::Idle; }));
}

void FriendJoinPopLayer::join()
{
    // The button and the return key both end here, and the state lets one request out at a time.
    // The request stands last because it is the test with an effect; if it answers false the state
    // stays Idle.
    if (_state == State::Idle && !isClosing() && battle_data().joinFriendRoom(_battleType, _editBox.getText()))
        _state = State::Joining;
}

FriendWaitPopLayer::FriendWaitPopLayer(BATTLE_TYPE battleType, int roomCode)
    : WaitingPopLayer(layoutOf(battleType, "friend_waiting"))
{
    widget<host::Label>("textnumRoomPwd").setString(std::to_string(roomCode));
    // This only asks. The pop-up closes when the reply confirms that the room was cancelled.
    onClick("imgbtnCancel", [] { battle_data().cancelFriendRoom(); });
}

void FriendWaitPopLayer::regEvent()
{
    using Reply = pto::rpc_client_cancel_friend_room;
    listen(battle_data().regPtoCallBack<Reply>([this](const Reply& reply) {
        if (reply.result == 0)
            popDown();
    }));
}

} // namespace moru
