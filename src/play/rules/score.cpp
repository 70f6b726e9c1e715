/*
 * Works out a level's score and keeps the best per scene name in the device's store, while the
 * running total and the stars go through GameData.
 */
#include "play/rules/score.h"

#include <cmath>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "engine/ports/store.h"
#include "services/online/account_manager.h"
#include "services/online/cloud_save.h"

namespace frostrow::Score {
namespace {

constexpr int kPercent = 100;

std::string BestKey(std::string_view sceneName) { return fmt::format("score{}", sceneName); }

}  // namespace

// Integer division cuts the bonus to a whole number: 150 with a time of 2.5 gives 150 * 2 / 100 =
// 3, so 153.
int WithBonus(int scoreFruit, float timeGame) {
    // lrint takes a half to the even neighbour.
    return static_cast<int>(scoreFruit + scoreFruit * std::lrint(timeGame) / kPercent);
}

int Best(std::string_view sceneName) { return Use<Store>().GetInt(BestKey(sceneName)); }

void KeepBest(std::string_view sceneName, int score) {
    const int old = Best(sceneName);
    if (score <= old) return;
    // The total grows by the gain alone, so a level played again is not counted twice: 120 over a
    // best of 80 adds 40.
    GameData::TotalScore.Add(score - old);
    Use<Store>().SetInt(BestKey(sceneName), score);
    if (FacebookAndPlayFabManager::IsLoggedOnPlayFab())
        FacebookAndPlayFabManager::Instance().UpdateStat(Constants::LeaderboardName, GameData::TotalScore());
}

void KeepStars(std::string_view sceneName, StarRecord stars) {
    UserLocalData::CheckNumberStar.Set(stars.Count());
    if (stars.Count() > GameData::GetStarLevel(sceneName).Count()) GameData::SetStarLevel(sceneName, stars);
}

void UploadStars() {
    if (FacebookAndPlayFabManager::IsLoggedOnPlayFab()) PlayfabDataServer::Instance().UploadStarRecords();
}

}  // namespace frostrow::Score
