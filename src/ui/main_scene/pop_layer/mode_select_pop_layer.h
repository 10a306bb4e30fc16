/// The way into a duel or a co-operative match: by random matching or through a friend room. Both kinds of match use
/// the same pop-ups, with layouts of their own.
#pragma once

#include "battle_logic/battle_info.h"
#include "host/widget/edit_box.h"
#include "ui/main_scene/pop_layer/battle_matching_pop_layer.h"

namespace moru {

/// With a friend, or with anyone.
class ModeSelectPopLayer final : public BasePopLayer {
public:
    explicit ModeSelectPopLayer(BATTLE_TYPE battleType);

    static void open(BATTLE_TYPE battleType) { openPopUp<ModeSelectPopLayer>(battleType); }
};

/// Create a room, or join one.
class FriendModeSelectPopLayer final : public BasePopLayer {
public:
    explicit FriendModeSelectPopLayer(BATTLE_TYPE battleType);

    static void open(BATTLE_TYPE battleType) { openPopUp<FriendModeSelectPopLayer>(battleType); }

private:
    void initEvent() override;
    void regEvent() override;

    BATTLE_TYPE _battleType;
    bool _isCreating = false;
};

/// Takes the room code. It cannot be closed while the server may count the player as being in the room.
class FriendJoinPopLayer final : public BasePopLayer {
public:
    explicit FriendJoinPopLayer(BATTLE_TYPE battleType);

    static void open(BATTLE_TYPE battleType) { openPopUp<FriendJoinPopLayer>(battleType); }

private:
    enum class State { Idle, Joining, InRoom };

    void initUI() override;
    void initEvent() override;
    void regEvent() override;
    void onOpened() override { _editBox.focus(); }
    bool tryClose() override { return _state == State::Idle; }

    void join();

    BATTLE_TYPE _battleType;
    State _state = State::Idle;
    host::EditBox& _editBox = widget("nodeEdit").add<host::EditBox>(host::Size(800, 80), "sprite/img_inputbox.png");
};

/// Shows the code of the player's own room until the friend has come.
class FriendWaitPopLayer final : public WaitingPopLayer {
public:
    FriendWaitPopLayer(BATTLE_TYPE battleType, int roomCode);

    static void open(BATTLE_TYPE battleType, int roomCode) { openPopUp<FriendWaitPopLayer>(battleType, roomCode); }

private:
    void regEvent() override;
};

} // namespace moru
