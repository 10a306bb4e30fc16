/// Adverts and update notes. Each entry into the main scene shows at most one of those that wait.
#pragma once

#include "data/cfg_screen.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

#include <deque>

namespace moru {

namespace host {
class Device;
class KeyValueStore;
} // namespace host
class ServerStubs;
class Shell;
class User;

struct Announcement {
    bool isNew = false;
    std::string version;
    std::string title;
    std::string content;
};

class NoticeData final : public BasePtoData<pto::rpc_client_common_ads> {
public:
    /// In the queue, this type stands for the update notes.
    static constexpr int VERSION_DESC_TYPE = 9999;
    /// A server has a handful of advert types and pushes them once a login. The queue, and the advert list, keep
    /// this many at most; later ones are dropped.
    static constexpr std::size_t MAX_QUEUED = 100;
    /// Notes of this many versions are far more than the update notes show.
    static constexpr std::size_t MAX_BOARD_NOTES = 100;

    NoticeData(pto::HandlerRegistry& handlers, ServerStubs& server, const User& user, Shell& shell,
               host::KeyValueStore& keyValues, const host::Device& clock);

    /// The type of the last advert received.
    std::optional<int> getNoticeType() const;
    /// Null for a type without a picture.
    static const AdvertisementRow* getNoticeTypeData(int type) { return loadCfg<cfg_advertisement>().find(type); }
    const std::vector<pto::BoardNote>& getVerDescList() const { return _board; }

    /// The "do not show again" box of the notice pop-up. Ticking it also notes today's date for the type.
    bool isNoShowTicked() const;
    void setNoShowTicked(int type, bool isTicked);
    /// False from the day a type was ticked, except when more than a week has passed within the same month.
    bool isShowNoticeType(int type) const;

    void addQueue(int type);
    void showNotice();

    void requestAnnonucement();
    // No message fills the announcement.
    static Announcement getAnnouncement();
    static bool hasAnnouncement() { return false; }
    static bool hasNewAnnouncement() { return false; }

    /// A new login starts afresh, maybe with another account: the server pushes its adverts again then.
    void onCleanUp();

private:
    void rpc_client_common_ads(const pto::rpc_client_common_ads& message);
    void rpc_client_gonggao_board(const pto::rpc_client_gonggao_board& message);
    std::string noShowKey() const;
    std::string tickDateKey(int type) const;

    ServerStubs& _server;
    const User& _user;
    Shell& _shell;
    host::KeyValueStore& _keyValues;
    const host::Device& _clock;
    std::vector<pto::Advert> _adverts;
    std::vector<pto::BoardNote> _board;
    std::deque<int> _queue;
    Subscription _onEnterMainScene;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

NoticeData& notice_data();

} // namespace moru
