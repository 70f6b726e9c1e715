/*
 * Drives the game with weighted random actions and looks for trouble after each one. Play repeats
 * Act and Check until the game time is used up or `trouble` is filled, which either Check's answer
 * or the log callback can do, the latter even in the middle of an action. The random choices here
 * come from one generator, and its seed is also the drive's. Whoever steps the drive has to add
 * the same seconds to `time`, because the end of play and the wait for a way on are both measured
 * by it.
 */
#include "monkey/monkey.h"

#include "core/data/game_data.h"
#include "engine/ports/transport.h"
#include "engine/scene/scenes.h"

namespace frostrow {
namespace {

constexpr std::size_t kRecentActions = 30;
constexpr std::size_t kTapsTried = 8;
// In game seconds.
constexpr double kLongestWithoutAWayOn = 30;
// Long enough for both ends to drop a quiet connection.
constexpr double kQuietLongEnough = 1 + std::chrono::duration<double>(Transport::kSilenceLimit).count();

constexpr std::array kKeys{KeyCode::Left,  KeyCode::Right,  KeyCode::Up,    KeyCode::Down,
                           KeyCode::Space, KeyCode::Escape, KeyCode::Enter, KeyCode::Backspace};
constexpr std::array kAds{StandInScript::Ads::CloseAfterReward, StandInScript::Ads::CloseEarly,
                          StandInScript::Ads::FailToShow, StandInScript::Ads::NeverLoad};
// Error lines that the game writes, as it should, about what the monkey does to it.
constexpr std::array<std::string_view, 1> kExpectedErrors{
    "Cancelled=True",  // the login dialog was closed
};

bool IsExpected(std::string_view line) {
    // A part found anywhere in the line is enough.
    return std::ranges::any_of(kExpectedErrors,
                               [line](std::string_view part) { return line.find(part) != line.npos; });
}

constexpr std::array kBalances{GameData::Diamond, GameData::Key, GameData::Shield, GameData::Speed,
                               GameData::Star};

}  // namespace

Monkey::Monkey(Options options)
    : options(options),
      chance(options.seed),
      drive({.seed = options.seed, .onLog = [this](Log::Level level, std::string_view text) {
                 // Keeps the first error only, as later ones may just follow from it. The callback
                 // writes to `trouble`, which therefore has to be declared before `drive`.
                 if (level == Log::Level::Error && !IsExpected(text) && trouble.empty())
                     trouble = fmt::format("an error line: {}", text);
             }}) {
    // Counts down so that device 0 is the one left selected.
    for (int device = options.devices - 1; device >= 0; --device) drive.Select(device);
}

std::string Monkey::Play(double seconds) {
    // Measured from the present time, so a further call plays on. The limit is tested between
    // actions, so a long wait can run past it.
    const double end = time + seconds;
    while (time < end && trouble.empty()) {
        try {
            Act();
        } catch (const DriveError& error) {
            // An action that the drive could not carry out is no fault of the game: it is noted,
            // and play goes on.
            Note(fmt::format("  which failed: {}", error.what()));
        }
        // An error line from the action itself takes precedence over what Check would find.
        if (trouble.empty()) trouble = Check();
    }
    if (trouble.empty()) return "";

    const ScreenState state = drive.State();
    std::string report = fmt::format("{}\nafter {:.1f} s of play, on the page {} of {}; the last actions:\n",
                                     trouble, time, state.page, state.scene);
    for (const std::string& action : recent) report += fmt::format("  {}\n", action);
    return report;
}

void Monkey::Act() {
    const auto step = [this](double seconds) {
        drive.Step(seconds);
        time += seconds;
    };
    // The bounds add up, so the shares are 55 % taps, 17 % keys, 12 % waits, 3 % ads, 3 % dates, 2
    // % restarts and 3 % bot switches. The last 5 % go to changing or cutting off devices; with
    // one device, those rolls only let time pass.
    const int roll = std::uniform_int_distribution(0, 99)(chance);
    if (roll < 55) {
        TapSomething();
    } else if (roll < 72) {
        PressSomething();
    } else if (roll < 84) {
        const double pause = std::uniform_real_distribution(0.5, 15.0)(chance);
        Note(fmt::format("wait {:.1f} s", pause));
        step(pause);
    } else if (roll < 87) {
        ChangeTheAds();
    } else if (roll < 90) {
        JumpTheDate();
    } else if (roll < 92) {
        Note("restart");
        drive.Selected().Restart();
    } else if (roll < 95) {
        auto& bot = drive.Selected().bot;
        Note(bot ? "bot off" : "bot on");
        if (bot) {
            bot.reset();
        } else {
            bot.emplace(Bot::Style::Careful);
        }
    } else if (options.devices > 1 && roll < 98) {
        const int device = std::uniform_int_distribution(0, options.devices - 1)(chance);
        Note(fmt::format("device {}", device));
        drive.Select(device);
    } else if (options.devices > 1) {
        CutOff();
    }
    // Time moves on even if the chosen action did nothing, for example because no button could be
    // tapped.
    step(0.1);
}

void Monkey::TapSomething() {
    std::vector<std::string> names;
    for (const ScreenState::Button& button : drive.State().buttons) {
        if (button.enabled) names.push_back(button.name);
    }
    // Most of what lies under a page is covered, so it tries a few.
    std::ranges::shuffle(names, chance);
    if (names.size() > kTapsTried) names.resize(kTapsTried);
    for (const std::string& name : names) {
        try {
            // Throws when the button cannot be tapped, which skips the note; so only the tap that
            // worked is recorded, and it ends the search.
            drive.Tap(name);
            Note(fmt::format("tap {}", name));
            return;
        } catch (const DriveError&) {
        }
    }
}

void Monkey::PressSomething() {
    const KeyCode key = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(chance)];
    const double held = std::uniform_real_distribution(0.05, 2.0)(chance);
    Note(fmt::format("hold key {} for {:.2f} s", static_cast<int>(key), held));
    drive.Send(KeyEvent{key, true});
    // The step between the two events is what makes the key held.
    drive.Step(held);
    time += held;
    drive.Send(KeyEvent{key, false});
}

void Monkey::ChangeTheAds() {
    const std::size_t way = std::uniform_int_distribution<std::size_t>(0, kAds.size() - 1)(chance);
    // The number is the place in kAds, counted from 0, so way 2 is FailToShow.
    Note(fmt::format("ads end in way {}", way));
    drive.Selected().Services().script.ads = kAds[way];
}

void Monkey::JumpTheDate() {
    // Players also set their clocks back.
    const int hours = std::uniform_int_distribution(-48, 96)(chance);
    Note(fmt::format("date {:+} h", hours));
    // Only the device's clock jumps. `time` stays, so the length of play is not affected.
    drive.Selected().GetDevice().time += std::chrono::hours(hours);
}

// The other device falls silent for long enough to be dropped, or quits.
void Monkey::CutOff() {
    if (std::bernoulli_distribution(0.5)(chance)) {
        Note("the link goes quiet");
        drive.Network().GoQuiet();
        drive.Step(kQuietLongEnough);
        time += kQuietLongEnough;
        return;
    }
    const int device = std::uniform_int_distribution(0, options.devices - 1)(chance);
    Note(fmt::format("device {} quits", device));
    // Reaching a device means selecting it, so the present one is remembered, and the loop below
    // selects one after the other until it is back. The device that quits may be this same one.
    Handset& selected = drive.Selected();
    drive.Select(device).Restart();
    for (int number = 0; number < options.devices; ++number) {
        if (&drive.Select(number) == &selected) break;
    }
}

std::string Monkey::Check() {
    for (const auto& balance : kBalances) {
        if (balance() < 0) return fmt::format("a negative balance: {} is {}", balance.key, balance());
    }
    const ScreenState state = drive.State();
    // Loading counts as a way on, since a loading screen may have no buttons.
    const bool wayOn =
        Scenes::IsLoading() ||
        std::ranges::any_of(state.buttons, [](const ScreenState::Button& button) { return button.enabled; });
    if (wayOn) {
        stuckSince = -1;
    } else if (stuckSince < 0) {
        // The first look without a way on only starts the clock. If that is at 100 s, trouble is
        // reported by the first check after 130 s, unless one in between finds a way on and sets
        // it back to -1.
        stuckSince = time;
    } else if (time - stuckSince > kLongestWithoutAWayOn) {
        return fmt::format("a screen with no way on, for {:.0f} s", time - stuckSince);
    }
    return "";
}

void Monkey::Note(std::string what) {
    recent.push_back(std::move(what));
    // Notes of failed actions take up places too.
    if (recent.size() > kRecentActions) recent.pop_front();
}

}  // namespace frostrow
