/*
 * Parses the command line, builds one runtime with its ports and the game, and steps it until the
 * window closes or the device quits. Each frame gathers input, window state and size first, then
 * steps the game, then draws. The device is shared between the runtime, where the game finds it,
 * and the loop, which asks it for the frame rate and for quitting.
 */
#include <random>

#include "engine/render/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/input.h"
#include "platform/command_line.h"
#include "platform/curl_http.h"
#include "platform/desktop_device.h"
#include "platform/equipment.h"
#include "platform/frame_clock.h"
#include "platform/mixer_speaker.h"
#include "platform/window.h"
#include "scenes/game.h"

namespace frostrow {
namespace {

// A minimised game runs on without being drawn, since another player may depend on it.
void RunFrames(Runtime& runtime, Window& window, const DesktopDevice& device, FrameClock& clock) {
    bool minimised = false;
    while (!window.IsClosed() && !device.IsQuitting()) {
        const float seconds = clock.Tick(device.TargetFrameRate());
        // Pushed before the step, so that the frame about to start handles them.
        for (const InputEvent& event : window.TakeInput()) Input::Push(event);
        // The runtime hears of a change once, not in every frame.
        if (minimised != window.IsMinimised()) {
            minimised = !minimised;
            runtime.SetAppPaused(minimised);
        }
        // Set before the step, so that the frame is laid out and drawn at the same size.
        Screen::SetSize(window.Size().ToVec2());
        runtime.Step(seconds);
        if (!minimised) window.Show(Screen::Draw());
    }
}

int Play(const std::filesystem::path& home) {
    const ShippedFiles shipped = ShippedFiles::Locate();
    Equipment equipment(shipped, home, ComplainOnStandardError);

    Runtime runtime(std::random_device{}());
    // Declared after the runtime, so it ends before the runtime is destroyed.
    const Runtime::Scope scope(runtime);
    const auto device = std::make_shared<DesktopDevice>(home);
    runtime.Provide<Device>(device);
    runtime.Provide<Http>(std::make_shared<CurlHttp>());
    runtime.Provide<Speaker>(MixerSpeaker::Open(shipped.sounds, ComplainOnStandardError));
    ProvideSockets(runtime);
    equipment.Equip(runtime);
    // Comes after the ports, so that whatever looks one up from here on finds it.
    InstallGame(runtime);

    // The first frame comes before the window, so that its pictures are made while the window opens.
    FrameClock clock;
    runtime.Step(clock.Tick(device->TargetFrameRate()));
    Window window(equipment.Pictures(), shipped.font, Screen::Draw());
    RunFrames(runtime, window, *device, clock);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace frostrow

int main(int argc, char** argv) {
    using namespace frostrow;
    std::string home;
    CLI::App app("An arcade maze game of fruit and ice.", "frostrow");
    app.set_version_flag("--version", "frostrow " FROSTROW_VERSION);
    app.add_option("--home", home, "Keep the player's data here, and not in $XDG_DATA_HOME/frostrow")
        ->option_text("DIR");
    // Captured by reference, because `home` gets its value only when the arguments are parsed,
    // after this lambda is made.
    return RunProgram(app, argc, argv, [&home] {
        return Play(home.empty() ? DataFolder::DefaultPath() : std::filesystem::path(home));
    });
}
