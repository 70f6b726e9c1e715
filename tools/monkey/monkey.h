#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "drive/drive.h"

namespace frostrow {

// Plays the game as a child would: taps what is there, presses keys, waits, and now and then changes how
// ads end, jumps the date, quits, or cuts the second device off. It stops at the first thing that no
// player should meet: an error line, a negative balance, or a screen without a way on.
class Monkey final {
public:
    struct Options {
        std::uint64_t seed = 1;
        // One or two.
        int devices = 1;
    };

    explicit Monkey(Options options);

    // Plays for that much game time. Empty when all went well, else what went wrong and what led there.
    std::string Play(double seconds);

private:
    void Act();
    void TapSomething();
    void PressSomething();
    void ChangeTheAds();
    void JumpTheDate();
    void CutOff();
    // Empty when the selected device is as it should be.
    std::string Check();
    void Note(std::string what);

    Options options;
    std::mt19937_64 chance;
    std::string trouble;
    // The last actions, oldest first, for the report.
    std::deque<std::string> recent;
    double time = 0;
    double stuckSince = -1;
    Drive drive;
};

}  // namespace frostrow
