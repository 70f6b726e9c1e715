#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace frostrow {

// A generator whose draws depend on the seed alone, on every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // The current runtime's generator, which the whole game shares.
    static Random& Shared();

    void Seed(std::uint64_t seed) { state = seed; }

    // From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);
    // A uniform point of the unit ball, seen from above.
    Vec2 InsideUnitSphere();

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace frostrow
