#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Plays `count` games, `play` being the game of an index, this many at a time. A process has one current
// runtime, so each runs in a process of its own, which must not be started from one that has a runtime. The
// outcomes are in the order of the indices.
std::vector<Outcome> PlayAll(std::size_t count, const std::function<Outcome(std::size_t)>& play,
                             unsigned jobs);

}  // namespace frostrow
