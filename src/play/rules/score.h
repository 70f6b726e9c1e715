#pragma once

#include <string_view>

#include "core/data/star_record.h"

// How both level engines count a level, and what they keep of it.
namespace frostrow::Score {

// A fruit's score, and as many percent on top as the level's time value says.
int WithBonus(int scoreFruit, float timeGame);

// The device's best score of the level with that scene name; 0 without one.
int Best(std::string_view sceneName);
// A score above the best replaces it, raises the total by the difference and goes to the leaderboard.
void KeepBest(std::string_view sceneName, int score);

// Hands the stars to the home screen, and makes them the level's record if they are more than it has.
void KeepStars(std::string_view sceneName, StarRecord stars);
// Sends the records of all levels to the cloud. Does nothing for a guest.
void UploadStars();

}  // namespace frostrow::Score
