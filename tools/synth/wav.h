#pragma once

#include <string>

#include "synth/samples.h"

namespace frostrow::synth {

// The bytes of a mono, 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace frostrow::synth
