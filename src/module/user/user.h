/// The profile of the logged-in player. Only server messages change it, and every change fires events.
#pragma once

#include "module/network/pto_records.h"

#include <string_view>

namespace moru {

struct AvatarInfo {
    int icon = 0;
    int iconFrame = 0;
    int avatar = 0;
};

/// Until the first profile record it is blank: every number reads 0 and no change applies.
class User {
public:
    /// Replaces every value and fires UPDATE_PROP.
    void initProp(const pto::UserProp& record);
    void rename(std::string name);

    int getUid() const { return _prop.uid; }
    const std::string& getName() const { return _prop.name; }
    int getHonor() const { return _prop.honor.value_or(0); }
    int getMaxHonor() const { return _prop.maxHonor; }
    int getExp() const { return _prop.exp.value_or(0); }
    int getGrade() const { return _prop.grade; }
    int getGold() const { return _prop.gold.value_or(0); }
    int getDiamond() const { return _prop.diamond.value_or(0); }
    int getWinNum() const { return _prop.win; }
    int getLoseNum() const { return _prop.lose; }
    int getCoModelMaxRound() const { return _prop.maxRound; }
    int getRegion() const { return _prop.region; }
    bool isFirstLogin() const { return _prop.firstLogin == 1; }
    AvatarInfo getAvatarInfo() const { return {_prop.icon, _prop.iconFrame, _prop.avatar}; }

    /// A number by its key, which is its getter's name without "get": "gold", "maxHonor". Logs and gives 0 for others.
    int getProp(std::string_view key) const;
    static bool hasProp(std::string_view key);

    /// Each adds a signed change.
    void subHonor(int delta);
    void subExp(int delta);
    void subGold(int delta);
    void subDiamond(int delta);
    /// The same by key, followed by UPDATE_PROP.
    void subProp(std::string_view key, int delta);

private:
    pto::UserProp _prop;
};

User& gUser();

} // namespace moru
