#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace frostrow::synth {

// No sound peaks higher, which leaves the game room to play several at once.
constexpr float kCeiling = 0.6f;

// The finished sound, at its level. An effect begins and ends in silence; a loop's end runs into its start.
Samples Mix(const Recipe& recipe);

float Peak(const Samples& samples);
// The power of the loudest tenth of a second, in decibels below full scale.
double Loudness(const Samples& samples);

}  // namespace frostrow::synth
