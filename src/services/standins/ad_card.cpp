/*
 * Updates the countdown label and progress bar each frame, then swaps `waiting` for `done` and
 * reports that the ad has finished. Closing is reported separately, by Close.
 */
#include "services/standins/ad_card.h"

#include "engine/scene/time.h"

namespace frostrow {
namespace {

constexpr double kCountdownSeconds = 3;

}  // namespace

Sequence AdCard::CountDown() {
    done->SetActive(false);
    const double end = Time::UnscaledNow() + kCountdownSeconds;
    for (double left = kCountdownSeconds; left > Time::kTolerance; left = end - Time::UnscaledNow()) {
        // Rounded up, so 2.4 s left reads 3 and the label never shows 0.
        countdown->SetParameter("SECONDS", std::to_string(static_cast<int>(std::ceil(left))));
        progress->fill = static_cast<float>(1 - left / kCountdownSeconds);
        co_await NextFrame();
    }
    waiting->SetActive(false);
    done->SetActive(true);
    request.finished();
}

}  // namespace frostrow
