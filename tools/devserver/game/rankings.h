/// The rankings and past matches, filled up with made-up players who are the same on every run.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

/// The best hundred of the made-up and the given players.
std::vector<pto::HonorRankRow> honorRanking(const std::vector<const Player*>& players);
std::vector<pto::RoundRankRow> roundRanking(const std::vector<const Player*>& players);

/// A history for a new account.
std::vector<pto::BattleReport> inventReports(const pto::PlayerSummary& player);

} // namespace moru::devserver
