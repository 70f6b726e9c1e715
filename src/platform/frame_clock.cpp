#include "platform/frame_clock.h"

#include <thread>
#include <utility>

namespace frostrow {

float FrameClock::Tick(int framesPerSecond) {
    // Oversleeping is made up for in the next frame, but a stall is not.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace frostrow
