#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace frostrow::synth {

// One tone of an instrument with its release, at `step` seconds a step. It begins and ends in silence.
Samples Play(const Instrument& instrument, const Tone& tone, double step);

}  // namespace frostrow::synth
