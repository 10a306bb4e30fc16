/*
 * Adds a signed rate to one modifier of a moru and subtracts the same amount on leaving.
 */
#include "battle_logic/battle_obj/durative_status.h"

#include "battle_logic/battle_obj/moru_obj.h"

namespace moru {

DurativeStatus::DurativeStatus(const MoruObj& from, ATTR attrType, double attrRate)
    : _statusType(from.getType()), _attrType(attrType), _attrRate(attrRate)
{}

void DurativeStatus::attachHost(MoruObj& host)
{
    _host = host.weak_from_this();
    host.changeAdditionAttr(_attrType, _attrRate);
    host.addStatusCount(_statusType);
}

void DurativeStatus::leaveHost()
{
    // The exchange empties `_host`, so a second call changes nothing; a host already gone is
    // skipped.
    if (const MoruPtr host = std::exchange(_host, {}).lock()) {
        host->changeAdditionAttr(_attrType, -_attrRate);
        host->subStatusCount(_statusType);
    }
}

} // namespace moru
