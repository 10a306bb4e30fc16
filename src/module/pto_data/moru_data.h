/// The player's collection: which moru types are owned, at which level and with how many spare cards.
#pragma once

#include "module/moru/moru_class.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class PageBallData;

/// The callback key by which a section of the collection tells its page that its size changed.
struct on_inner_page_update_item {};

class MoruData final : public BasePtoData<pto::rpc_client_moru_info, on_inner_page_update_item> {
public:
    MoruData(pto::HandlerRegistry& handlers, const PageBallData& decks);

    /// Ascending by type, except that types won since the last full update stand at the end.
    const std::vector<MoruClass>& collected() const { return _collected; }
    /// Ascending by type.
    const std::vector<MoruClass>& uncollected() const { return _uncollected; }
    int getCollectedNum() const { return static_cast<int>(_collected.size()); }
    /// Null before the first update and for a number that is no type. Valid until the collection next changes.
    const MoruClass* getQXTypeData(int qxType) const;

    /// Adds or takes spare cards; the first card of a new type is the card itself. It fires no callback.
    void subMoru(int qxType, int count);
    /// Fires rpc_client_moru_info with the cards as they are now.
    void announce() const;
    void cleanUp();

private:
    void rpc_client_moru_info(const pto::rpc_client_moru_info& message);

    const PageBallData& _decks;
    std::vector<MoruClass> _collected;
    std::vector<MoruClass> _uncollected;
    Subscription _onReenter = onReenterGame([this] { cleanUp(); });
};

MoruData& moru_data();

} // namespace moru
