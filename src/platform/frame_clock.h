#pragma once

#include <chrono>

namespace frostrow {

// Paces a loop in real time.
class FrameClock final {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last call.
    float Tick(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    // The first frame is due at once.
    Clock::time_point due;
};

}  // namespace frostrow
