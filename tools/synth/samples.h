#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace frostrow::synth {

constexpr int kSampleRate = 32000;

// Mono sound; full scale runs from -1 to 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

}  // namespace frostrow::synth
