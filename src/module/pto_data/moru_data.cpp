#include "module/pto_data/moru_data.h"

#include "module/network/checks.h"
#include "module/network/handler_registry.h"
#include "module/pto_data/page_ball_data.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru {
namespace {

auto* findCard(auto& cards, int qxType)
{
    const auto card = std::ranges::find(cards, qxType, &MoruClass::qxType);
    return card == cards.end() ? nullptr : &*card;
}

} // namespace

MoruData::MoruData(pto::HandlerRegistry& handlers, const PageBallData& decks) : _decks(decks)
{
    handlers.add(*this, &MoruData::rpc_client_moru_info);
}

const MoruClass* MoruData::getQXTypeData(int qxType) const
{
    const MoruClass* owned = findCard(_collected, qxType);
    return owned ? owned : findCard(_uncollected, qxType);
}

void MoruData::subMoru(int qxType, int count)
{
    if (MoruClass* card = findCard(_collected, qxType)) {
        const int left = pto::saturatingAdd(card->num, count);
        if (left < 0)
            gLogger::info("不能删超过仓库数目的卡牌!");
        card->num = std::max(left, 0);
    } else if (count > 0 && findCard(_uncollected, qxType)) {
        std::erase_if(_uncollected, [&](const MoruClass& other) { return other.qxType == qxType; });
        _collected.push_back({.qxType = qxType, .num = count - 1, .isCollected = true});
    }
}

void MoruData::announce() const
{
    pto::rpc_client_moru_info message;
    for (const MoruClass& card : _collected)
        message.cards.push_back({card.qxType, card.level, card.num});
    doPtoCallBack(message);
}

void MoruData::cleanUp()
{
    _collected.clear();
    _uncollected.clear();
}

void MoruData::rpc_client_moru_info(const pto::rpc_client_moru_info& message)
{
    std::vector<MoruClass> owned;
    for (const pto::Card& card : message.cards) {
        pto::requireType(card.qxType);
        pto::requireLevel(card.lv);
        pto::requireRange("card count", card.num, 0);
        if (findCard(owned, card.qxType))
            throw pto::ProtocolError(T("moru type %d is listed twice", card.qxType));
        owned.push_back({.qxType = card.qxType, .level = card.lv, .num = card.num, .isCollected = true});
    }

    cleanUp();
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType) {
        if (const MoruClass* card = findCard(owned, qxType))
            _collected.push_back(*card);
        else
            _uncollected.push_back({.qxType = qxType});
    }
    announce();
    // The decks show the levels of their cards.
    _decks.announce();
}

} // namespace moru
