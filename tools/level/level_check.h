#pragma once

#include <string>
#include <vector>

#include "play/rules/level_data.h"

namespace frostrow {

inline constexpr int kCampaignLevels = 80;
inline constexpr int kVersusMaps = 6;

// "level_1" to "level_80", then "Map1" to "Map6".
std::vector<std::string> ShippedLevelNames();

// What makes a level that loads unwinnable or unfair, one sentence each: something to collect that is or can
// get out of a player's reach, or an enemy that can get to a start before the player has had a look round.
std::vector<std::string> FindFaults(const LevelData& level);

// The steps that a player alone in the maze takes to collect every wave, always heading for the nearest
// fruit.
int TourLength(const LevelData& level);

}  // namespace frostrow
