#include "trial/trial.h"

#include "bot/eyes.h"
#include "core/rules/campaign.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// In seconds.
constexpr double kLongestEntry = 10;
constexpr double kLongestGame = 360;

}  // namespace

Outcome AwaitOutcome(Drive& drive) {
    using enum Outcome::End;
    if (!drive.StepUntil(Autoplay::Eyes::FindHero, kLongestEntry)) throw DriveError("there is no hero");
    const Ref<Rig> hero = Autoplay::Eyes::FindHero()->GetAll<Rig>().at(0);
    const double start = Time::Now();
    drive.StepUntil([&hero] { return hero->Current() == "win" || hero->Current() == "die"; }, kLongestGame);
    return {hero->Current() == "win" ? Won : hero->Current() == "die" ? Died : TimedOut, Time::Now() - start};
}

Outcome PlayTrial(int level, Bot::Style style, std::uint64_t seed) {
    Drive drive({.seed = seed, .checksPictures = false});
    drive.Play(LevelSceneName(level));
    drive.Selected().bot.emplace(style);
    return AwaitOutcome(drive);
}

}  // namespace frostrow
