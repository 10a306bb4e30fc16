/// The player's place in the table of levels. It has no state of its own.
#pragma once

#include "data/cfg_progress.h"
#include "module/user/user.h"

namespace moru {

class LevelExpData {
public:
    explicit LevelExpData(const User& user) : _user(user) {}

    static const cfg_level_exp& getLevelExpInfo() { return loadCfg<cfg_level_exp>(); }
    /// The experience at which a level starts; 0 for a level without a row.
    static int getIdInfoExp(int id) { return getLevelExpInfo().threshold(id); }

    int getMyExp() const { return _user.getExp(); }
    /// How many levels the player's experience reaches.
    int getMyExpId() const { return getLevelExpInfo().reached(getMyExp()); }

private:
    const User& _user;
};

LevelExpData& level_exp_data();

} // namespace moru
