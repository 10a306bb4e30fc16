#include "module/pto_data/notice_data.h"

#include "host/device/device.h"
#include "host/storage/key_value_store.h"
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"
#include "module/shell/shell.h"
#include "module/user/user.h"
#include "tool/event_mgr.h"
#include "tool/language.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace moru {
namespace {

constexpr int REPEAT_DAYS = 7;
constexpr std::size_t MONTH_DIGITS = 4;

/// The local date as "yymmdd".
std::string dateText(std::time_t time)
{
    std::tm date{};
    localtime_r(&time, &date);
    return T("%02d%02d%02d", date.tm_year % 100, date.tm_mon + 1, date.tm_mday);
}

int dayOf(std::string_view date)
{
    unsigned char day = 0;
    std::from_chars(date.data() + MONTH_DIGITS, date.data() + date.size(), day);
    return day;
}

} // namespace

NoticeData::NoticeData(pto::HandlerRegistry& handlers, ServerStubs& server, const User& user, Shell& shell,
                       host::KeyValueStore& keyValues, const host::Device& clock)
    : _server(server), _user(user), _shell(shell), _keyValues(keyValues), _clock(clock)
{
    handlers.add(*this, &NoticeData::rpc_client_common_ads);
    handlers.add(*this, &NoticeData::rpc_client_gonggao_board);
}

std::optional<int> NoticeData::getNoticeType() const
{
    return _adverts.empty() ? std::nullopt : std::optional(_adverts.back().type);
}

bool NoticeData::isNoShowTicked() const
{
    return _keyValues.getBool(noShowKey());
}

void NoticeData::setNoShowTicked(int type, bool isTicked)
{
    _keyValues.setString(tickDateKey(type), isTicked ? dateText(_clock.time()) : "");
    _keyValues.setBool(noShowKey(), isTicked);
}

bool NoticeData::isShowNoticeType(int type) const
{
    const std::string ticked = _keyValues.getString(tickDateKey(type));
    if (ticked.empty())
        return true;
    const std::string today = dateText(_clock.time());
    return ticked.starts_with(today.substr(0, MONTH_DIGITS)) && dayOf(today) - dayOf(ticked) > REPEAT_DAYS;
}

void NoticeData::addQueue(int type)
{
    if (_queue.size() >= MAX_QUEUED) {
        logDropped("queued notices", 1, MAX_QUEUED);
        return;
    }
    _queue.push_back(type);
    if (!_onEnterMainScene)
        _onEnterMainScene = gEventMgr.regEvent(gEventConst::EV_ENTER_MAIN_SCENE, [this] { showNotice(); });
}

void NoticeData::showNotice()
{
    while (!_queue.empty()) {
        const int type = _queue.front();
        _queue.pop_front();
        if (type == VERSION_DESC_TYPE) {
            _shell.openVersionDesc();
            return;
        }
        if (isNoShowTicked())
            continue;
        if (isShowNoticeType(type)) {
            _shell.openNotice(type);
            return;
        }
        _keyValues.setBool(noShowKey(), true);
    }
    _onEnterMainScene.reset();
}

void NoticeData::onCleanUp()
{
    _adverts.clear();
    _board.clear();
    _queue.clear();
    _onEnterMainScene.reset();
}

void NoticeData::requestAnnonucement()
{
    _server.send(pto::rpc_server_gonggao_board{});
}

Announcement NoticeData::getAnnouncement()
{
    return {.title = T("公告"), .content = T("暂无公告")};
}

void NoticeData::rpc_client_common_ads(const pto::rpc_client_common_ads& message)
{
    _adverts = message.ads;
    keepAtMost(_adverts, MAX_QUEUED, "adverts");
    for (const pto::Advert& advert : _adverts)
        addQueue(advert.type);
    doPtoCallBack(message);
}

void NoticeData::rpc_client_gonggao_board(const pto::rpc_client_gonggao_board& message)
{
    const std::string seen = _keyValues.getString("call_board_version");
    const auto isNew = [&](const pto::BoardNote& note) { return !note.version.empty() && note.version != seen; };
    if (std::ranges::any_of(message.notes, isNew))
        addQueue(VERSION_DESC_TYPE);
    _board = message.notes;
    keepAtMost(_board, MAX_BOARD_NOTES, "board notes");
}

std::string NoticeData::noShowKey() const
{
    return T("ads_notice_checkbox_%d", _user.getUid());
}

std::string NoticeData::tickDateKey(int type) const
{
    return T("ads_%d_%d", type, _user.getUid());
}

} // namespace moru
