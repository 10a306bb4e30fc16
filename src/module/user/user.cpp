/*
 * Holds the profile record and turns each signed change into a new balance followed by events, so
 * listeners that read the profile find the new value. Callers with a key in text form go through
 * two tables of member functions, one for reading and a smaller one for changing. A balance that
 * the record left out reads 0 and refuses changes.
 */
#include "module/user/user.h"

#include "module/network/checks.h"
#include "tool/event_mgr.h"
#include "tool/logger.h"

#include <cctype>

namespace moru {
namespace {

using namespace gEventConst;

// Only the first letter of a key is adapted: "maxHonor" finds MaxHonor, "maxhonor" finds nothing.
// A new getter needs a row here before getProp() and hasProp() know it.
const std::map<std::string, int (User::*)() const> getters = {
    {"Uid", &User::getUid},
    {"Honor", &User::getHonor},
    {"MaxHonor", &User::getMaxHonor},
    {"Exp", &User::getExp},
    {"Grade", &User::getGrade},
    {"Gold", &User::getGold},
    {"Diamond", &User::getDiamond},
    {"WinNum", &User::getWinNum},
    {"LoseNum", &User::getLoseNum},
    {"Region", &User::getRegion},
    {"CoModelMaxRound", &User::getCoModelMaxRound},
};

// Fewer keys than above, so hasProp() says nothing about subProp(): "grade" can be read but not
// changed.
const std::map<std::string, void (User::*)(int)> changers = {
    {"Honor", &User::subHonor},
    {"Exp", &User::subExp},
    {"Gold", &User::subGold},
    {"Diamond", &User::subDiamond},
};

std::string capitalised(std::string_view key)
{
    std::string name(key);
    // An empty key stays empty and matches no row. The cast is needed because std::toupper is
    // undefined for negative char values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

/// False, with a log line, for a balance that the server never stated.
bool add(std::optional<int>& balance, int delta)
{
    if (!balance) {
        gLogger::info("你没有这个变量参数呀");
        return false;
    }
    // A plain sum could overflow int, which is undefined behaviour.
    balance = pto::saturatingAdd(*balance, delta);
    return true;
}

// The change keeps its sign in all three events: +5 fires `added` with 5, -5 fires `removed` with
// -5. A change of 0 goes to `removed`.
void announce(std::string_view name, int delta, ChangeEvent added, ChangeEvent removed, ChangeEvent changed)
{
    gEventMgr.trigEvent(delta > 0 ? added : removed, delta);
    gEventMgr.trigEvent(SUB_PROP_ITEM, name, delta);
    gEventMgr.trigEvent(changed, delta);
}

} // namespace

void User::initProp(const pto::UserProp& record)
{
    _prop = record;
    // A player without a name goes by the uid: 1024 becomes "1024".
    if (_prop.name.empty())
        _prop.name = std::to_string(_prop.uid);
    gEventMgr.trigEvent(UPDATE_PROP);
}

void User::rename(std::string name)
{
    _prop.name = std::move(name);
    gEventMgr.trigEvent(UPDATE_PROP);
}

int User::getProp(std::string_view key) const
{
    const auto getter = getters.find(capitalised(key));
    if (getter == getters.end()) {
        gLogger::info("暂时没实现该接口");
        return 0;
    }
    return (this->*getter->second)();
}

bool User::hasProp(std::string_view key)
{
    return getters.contains(capitalised(key));
}

void User::subHonor(int delta)
{
    if (!add(_prop.honor, delta))
        return;
    // The maximum only rises. From honor 280 and maximum 300, +40 makes both 320, and a later -50
    // leaves 270 and 320. It is set before the events, so listeners see both new values.
    _prop.maxHonor = std::max(_prop.maxHonor, getHonor());
    announce("Honor", delta, ADD_HONOR, REMOVE_HONOR, SUB_HONOR);
    gEventMgr.trigEvent(UPDATE_PROP);
}

void User::subExp(int delta)
{
    if (add(_prop.exp, delta))
        announce("Exp", delta, ADD_EXP, REMOVE_EXP, SUB_EXP);
}

void User::subGold(int delta)
{
    if (add(_prop.gold, delta))
        announce("Gold", delta, ADD_GOLD, REMOVE_GOLD, SUB_GOLD);
}

void User::subDiamond(int delta)
{
    if (add(_prop.diamond, delta))
        announce("Diamond", delta, ADD_DIAMOND, REMOVE_DIAMOND, SUB_DIAMOND);
}

void User::subProp(std::string_view key, int delta)
{
    const std::string name = capitalised(key);
    const auto changer = changers.find(name);
    if (changer == changers.end()) {
        gLogger::error("user:subProp(): function not found: ", "sub" + name);
        return;
    }
    (this->*changer->second)(delta);
    gEventMgr.trigEvent(UPDATE_PROP);
}

} // namespace moru
