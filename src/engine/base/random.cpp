/*
 * Draws numbers and points from one 64-bit state that each draw advances.
 */
#include "engine/base/random.h"

namespace frostrow {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, because the width of a range can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so the highest draw divides to exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 Random::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the draws, x before y.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float height = Range(-1.0f, 1.0f);
        if (point.SquaredLength() + height * height <= 1) return point;
    }
}

// SplitMix64: neighbouring seeds give unrelated runs.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

}  // namespace frostrow
