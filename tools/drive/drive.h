#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "drive/handset.h"
#include "drive/screen_state.h"
#include "engine/ports/input_event.h"
#include "platform/frame_clock.h"

namespace frostrow {

// Something that a drive was asked to do and cannot, such as tapping a covered button.
class DriveError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole game on any number of devices, without a window and on a virtual clock. The selected
// device's runtime is the current one, so the game's static accessors speak of that device.
class Drive final {
public:
    static constexpr int kFramesPerSecond = 100;

    explicit Drive(DriveOptions options = {});

    // Addresses that device from now on, and makes it if it is new.
    Handset& Select(int number);
    Handset& Selected() { return *selected; }
    MemoryNetwork& Network() { return network; }

    // Boots the devices that are not running, and advances all by that much unscaled time.
    void Step(double seconds);
    // Steps until `condition` holds. False when it still does not after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

    // Launches a level or the maze as the game would, locked or not, and steps until it has loaded.
    void Play(const std::string& scene);
    // Device 0 opens a room from the home screen, and device 1 enters it at device 0's server address with
    // `hostAddress` for its host, as if it had heard from there. Device 0 is then selected.
    void MeetInRoom(const std::string& hostAddress);
    // By way of the room, both go to that campaign level, as the lobby would take them, and load it.
    void PlayTogether(const std::string& scene, const std::string& hostAddress);

    // Arrives in the next frame.
    void Send(const InputEvent& event);
    // Presses and releases the button, and runs the frame in which that is acted on.
    void Tap(std::string_view name);
    // Types into the visible input field, and runs one frame.
    void Type(const std::string& text);

    ScreenState State() const { return ScreenState::Read(); }

private:
    // Past the splash to the home screen, ready to open or enter a room.
    void GoHome();
    void BootAll();
    void StepFrame();

    DriveOptions options;
    MemoryNetwork network;
    FrameClock realTime;
    std::int64_t frame = 0;
    std::map<int, Handset> handsets;
    Handset* selected = nullptr;
    std::optional<Runtime::Scope> scope;
};

}  // namespace frostrow
