/// Auras: a moru changes one modifier of another for as long as the two stay where they are.
#pragma once

#include <memory>

namespace moru {

class MoruObj;

/// The per-mille modifiers of a moru.
enum class ATTR { ATTACK, ATTACK_SPEED, CC_RATE, FATAL_RATE };

/// Auras of one giver type add up. One that is dropped without leaveHost stays in force.
class DurativeStatus {
public:
    DurativeStatus(const MoruObj& from, ATTR attrType, double attrRate);

    void attachHost(MoruObj& host);
    void leaveHost();

private:
    // Weak, because two neighbours can each hold an aura on the other.
    std::weak_ptr<MoruObj> _host;
    int _statusType;
    ATTR _attrType;
    double _attrRate;
};

inline DurativeStatus AtkSpeedUpStatus(const MoruObj& from, double rate)
{
    return {from, ATTR::ATTACK_SPEED, rate};
}

inline DurativeStatus AtkSpeedDownStatus(const MoruObj& from, double rate)
{
    return {from, ATTR::ATTACK_SPEED, -rate};
}

inline DurativeStatus CritChanceUpStatus(const MoruObj& from, double rate)
{
    return {from, ATTR::CC_RATE, rate};
}

inline DurativeStatus FatalRateUpStatus(const MoruObj& from, double rate)
{
    return {from, ATTR::FATAL_RATE, rate};
}

} // namespace moru
