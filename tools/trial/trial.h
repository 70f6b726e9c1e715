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

// Two new devices meet in a room and play a campaign level, or a versus map, each with a careful bot: until
// both celebrate, or both see the versus result, or one dies.
Outcome PlayTogether(const std::string& scene, std::uint64_t seed);

}  // namespace frostrow
