/*
 * Shapes progress with a chosen curve. Eased settles both ends itself, so the formulas serve only
 * what lies between.
 */
#include "engine/base/ease.h"

namespace frostrow {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.7f;
    // Dips below 0 before it rises: at 0.3 it gives about -0.08.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower hops, as arcs of one parabola.
float Bounce(float t) {
    // The four arcs are 1, 1, 0.5 and 0.25 wide, 2.75 together, and each ends at height 1.
    const float time = t * 2.75f;
    const auto arc = [time](float peakTime, float peak) {
        return (time - peakTime) * (time - peakTime) + peak;
    };
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5f, 0.75f);
    if (time < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutBounce: return Bounce(t);
        // Holds the start value until t reaches 1, which is answered above.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace frostrow
