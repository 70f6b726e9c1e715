#pragma once

#include <cstdint>
#include <string>

#include "bot/bot.h"
#include "drive/drive.h"

namespace frostrow {

inline constexpr int kLevelsPerChapter = 10;

struct Outcome {
    enum class End { Won, Died, TimedOut };

    End end;
    // In game time.
    double seconds;
};

// Steps until the selected device's hero celebrates or dies, or until nobody would have the patience.
Outcome AwaitOutcome(Drive& drive);

// One solo game of a campaign level on a new device, without a revive.
Outcome PlayTrial(int level, Bot::Style style, std::uint64_t seed);

// Two new devices meet in a room and play a campaign level, each with a careful bot, until both celebrate or
// one dies. A versus map's maze and fruit are played in the same way, as the last level.
Outcome PlayTogether(const std::string& scene, std::uint64_t seed);

}  // namespace frostrow
