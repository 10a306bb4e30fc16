/// Everything the server knows about one account, and the messages that tell its client.
#pragma once

#include "data/item.h"
#include "devserver/base/environment.h"
#include "devserver/base/peer.h"

#include <map>

namespace moru::devserver {

/// A request that is turned down. Whoever throws it has changed nothing yet; the player sees its text as a toast.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a Refusal unless the condition holds.
void require(bool condition, const char* reason);

template <class List>
bool contains(const List& list, const typename List::value_type& entry)
{
    return std::ranges::find(list, entry) != list.end();
}

struct Profile {
    int uid = 0;
    std::string name;
    int exp = 0;
    int honor = 0;
    int maxHonor = 0;
    int gold = 0;
    int diamond = 0;
    int win = 0;
    int lose = 0;
    int winCombo = 0;
    int maxRound = 0;
    bool isFirstLogin = true;

    int grade() const;
};

struct ArenaRun {
    enum class State { Nothing, Selecting, Gaming, Over };

    State state = State::Nothing;
    std::vector<int> deck;
    std::vector<int> choices;
    int win = 0;
    int lose = 0;
    std::vector<int> rewardsTaken;
};

struct HonorTrack {
    bool hasPass = false;
    std::vector<int> freeTaken;
    std::vector<int> vipTaken;
};

struct Cooperation {
    bool hasPass = false;
    int playsUsed = 0;
    int cards = 0;

    int playsLeft() const;
};

struct DailyMission {
    std::string id;
    int progress = 0;
    bool isClaimed = false;
};

struct Offer {
    int id = 0;
    bool isBought = false;
};

/// What starts afresh each day.
struct Day {
    Time endsAt{};
    std::vector<DailyMission> missions;
    int missionChangesLeft = 3;
    std::vector<int> boxesTaken;
    std::vector<Offer> specials;
    Offer bundle;
};

struct Letter {
    pto::Mail mail;
    ItemList attachment;
    Time expiresAt{};
};

struct Player {
    Environment& environment;
    std::string account;
    /// The game connection; null while the player is away.
    Peer* peer = nullptr;

    Profile profile;
    /// By moru type.
    std::map<int, pto::Card> cards;
    std::vector<pto::Deck> decks;
    int deckIndex = 1;
    std::vector<int> emojiPacks;
    std::vector<int> skins;
    int skinInUse = 0;
    HonorTrack honorTrack;
    Cooperation cooperation;
    ArenaRun arena;
    Day day;
    std::vector<Letter> letters;
    /// Newest first.
    std::vector<pto::BattleReport> reports;

    /// The player with the deck in use, as others see them.
    pto::PlayerSummary summary() const;

    template <class Message>
    void send(Message message) const
    {
        if (peer)
            peer->send(toPackage(std::move(message)));
    }

    void pushProfile() const;
    void pushCards() const;
    void pushDecks() const;
    void pushEmoji() const;
    void pushSkins() const;
    void pushHonorTrack() const;
    void pushCooperation() const;
    void pushArena() const;
    void pushMissions() const;
    void pushDailyBoxes() const;
    void pushSpecials() const;
    void pushBundle() const;
    void pushMail() const;
    void pushEverything() const;
};

} // namespace moru::devserver
