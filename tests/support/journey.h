#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/drive.h"

namespace frostrow {

// The fixture of tests that play the whole game as a player would. The selected device's runtime is
// current, also before it boots at the first step, so the store, the assets and the ports can be
// prepared through the game's own accessors. An error line that the test does not take fails it, and
// so does a missing picture, animation, sound or term. A wait that runs out ends the test.
class Journey : public testing::Test {
protected:
    // How long a wait lasts unless it is told otherwise, in the game's seconds.
    static constexpr double kPatience = 15;

    explicit Journey(DriveOptions options = {});

    void Step(double seconds) { drive.Step(seconds); }
    // Waits until the button can be tapped, and taps it.
    void Tap(std::string_view name);
    // Holds a key down for that long.
    void Press(KeyCode key, double seconds = 0.05);
    void Restart() { drive.Selected().Restart(); }

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
    void WaitForScene(std::string_view name);
    void WaitForPage(std::string_view name);
    // Waits for a text that holds `part`.
    void WaitForText(std::string_view part);

    ScreenState State() const { return drive.State(); }
    bool Shows(std::string_view part) const { return State().Shows(part); }
    // What the selected device gave out since the last call.
    Heard TakeHeard() { return std::exchange(drive.Selected().heard, {}); }
    // The error lines of all devices so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors.lines, {}); }

private:
    // Outlives the drive, to hear what the devices log while they quit.
    struct Errors {
        ~Errors();
        std::vector<std::string> lines;
    };

    DriveOptions Watched(DriveOptions options);
    [[noreturn]] void GiveUp(std::string_view reason) const;

    Errors errors;

protected:
    Drive drive;
};

}  // namespace frostrow
