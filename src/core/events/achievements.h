#pragma once

#include "engine/scene/runtime.h"
#include "engine/scene/signal.h"

// How the whole game feeds the achievement registry, which lies above most of it.
namespace frostrow::Achievements {

// The ids are stored in keys and index ApiInfor::achievementRecive.
enum Id : int {
    kShieldObtained = 0,
    kSpeedObtained = 2,
    kBanana = 3,
    kCherry,
    kGrapes,
    kHamimelon,
    kKiwi,
    kOrange,
    kPear,
    kPineApple,
    kStrawberry,
    kWatermelon,
    kRevivedByAd = 24,
    kShieldUsed,
    kSpeedUsed,
    kAdWatched,
    kWheelSpun,
    kGameRated,
    kNewAccount,
    kDailyBanana = 31,
    kDailyCherry,
    kDailyPineApple,
    kDailyHamimelon,
    kDailyKiwi,
    kDailyOrange,
    kDailyPear,
    kDailyGrapes,
    kDailyStrawberry,
    kDailyWatermelon,
    kDailyShieldByAd = 41,
    kDailySpeedByAd,
    kDailyTimeOnline,
    kDailyRewardMultiplied,
};

// The registry connects to Static<Feed>().progress.
struct Feed {
    Signal<int /*id*/, int /*count*/> progress;
};

inline void AddProgress(int id, int count = 1) { Static<Feed>().progress.Emit(id, count); }

}  // namespace frostrow::Achievements
