#include "support/journey.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"

namespace frostrow {

Journey::Errors::~Errors() {
    for (const std::string& line : lines) ADD_FAILURE() << "Unexpected error: " << line;
}

Journey::Journey(DriveOptions options) : drive(Watched(std::move(options))) {}

DriveOptions Journey::Watched(DriveOptions options) {
    options.onLog = [this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.lines.emplace_back(text);
    };
    return options;
}

void Journey::Tap(std::string_view name) {
    constexpr double kRetry = 0.05;
    for (double waited = 0;; waited += kRetry) {
        try {
            return drive.Tap(name);
        } catch (const DriveError& error) {
            if (waited >= kPatience) GiveUp(error.what());
        }
        drive.Step(kRetry);
    }
}

void Journey::Press(KeyCode key, double seconds) {
    drive.Send(KeyEvent{key, true});
    drive.Step(seconds);
    drive.Send(KeyEvent{key, false});
    drive.Step(1.0 / Drive::kFramesPerSecond);
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!drive.StepUntil(condition, seconds))
        GiveUp(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Journey::WaitForScene(std::string_view name) {
    WaitUntil(fmt::format("the scene {}", name), [name] { return Scenes::Active().name == name; });
}

void Journey::WaitForPage(std::string_view name) {
    WaitUntil(fmt::format("the page {}", name), [&] { return State().page == name; });
}

void Journey::WaitForText(std::string_view part) {
    WaitUntil(fmt::format("the text \"{}\"", part), [&] { return Shows(part); });
}

// An exception, because a failed assertion would only return from the helper that it stands in.
void Journey::GiveUp(std::string_view reason) const {
    const ScreenState state = State();
    std::vector<std::string> buttons;
    buttons.reserve(state.buttons.size());
    for (const ScreenState::Button& button : state.buttons) buttons.push_back(button.name);
    throw DriveError(fmt::format("{}\n  scene: {}\n  page: {}\n  texts: {}\n  buttons: {}", reason,
                                 state.scene, state.page, fmt::join(state.texts, " | "),
                                 fmt::join(buttons, " ")));
}

}  // namespace frostrow
