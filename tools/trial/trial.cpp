#include "trial/trial.h"

#include "bot/eyes.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/ui/ui_manager.h"
#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/scene/time.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow {
namespace {

using WLanKorvel::ModePlay;
using WLanKorvel::NetworkManagerKorvel;

// In seconds.
constexpr double kLongestEntry = 10;
constexpr double kLongestGame = 360;

constexpr std::string_view kResultPage = "Victory";

constexpr int kHost = 0;
constexpr int kGuest = 1;

bool IsOver(const Ref<Rig>& hero) { return hero->Current() == "win" || hero->Current() == "die"; }

Outcome::End EndOf(const Ref<Rig>& hero) {
    using enum Outcome::End;
    return hero->Current() == "win" ? Won : hero->Current() == "die" ? Died : TimedOut;
}

// The selected device's hero, once it has come on.
Ref<Rig> AwaitHero(Drive& drive) {
    if (!drive.StepUntil(Autoplay::Eyes::FindHero, kLongestEntry)) throw DriveError("there is no hero");
    return Autoplay::Eyes::FindHero()->GetAll<Rig>().at(0);
}

}  // namespace

Outcome AwaitOutcome(Drive& drive) {
    const Ref<Rig> hero = AwaitHero(drive);
    const double start = Time::Now();
    drive.StepUntil([&hero] { return IsOver(hero); }, kLongestGame);
    return {EndOf(hero), Time::Now() - start};
}

Outcome PlayTrial(int level, Bot::Style style, std::uint64_t seed) {
    Drive drive({.seed = seed, .checksPictures = false});
    drive.Play(LevelSceneName(level));
    drive.Selected().bot.emplace(style);
    return AwaitOutcome(drive);
}

Outcome PlayTogether(const std::string& scene, std::uint64_t seed) {
    const bool versus = !scene.starts_with("level_");
    Drive drive({.seed = seed, .checksPictures = false});
    drive.MeetInRoom(MemoryNetwork::EndpointOf(kHost, 0).Host());

    for (const int device : {kGuest, kHost}) {
        drive.Select(device);
        GameData::CheckPlayMode1Player.Set(false);
        WLanKorvel::ApplyModePlay(versus ? ModePlay::SecretMap : ModePlay::LevelMap);
    }
    NetworkManagerKorvel::Instance().NextLevel(scene);
    std::array<Ref<Rig>, 2> heroes;
    std::array<Runtime*, 2> devices{};
    for (const int device : {kHost, kGuest}) {
        drive.Select(device);
        heroes[device] = AwaitHero(drive);
        devices[device] = &drive.Selected().GetRuntime();
        drive.Selected().bot.emplace(Bot::Style::Careful);
    }

    // A versus game is over when its result shows on both devices.
    const auto won = [&](int device) {
        if (!versus) return heroes[device]->Current() == "win";
        const Runtime::Scope scope(*devices[device]);
        return UIManager::Instance().GetCurrentPage() == kResultPage;
    };
    const auto died = [&] {
        return std::ranges::any_of(heroes,
                                   [](const Ref<Rig>& hero) { return EndOf(hero) == Outcome::End::Died; });
    };
    const double start = Time::Now();
    drive.StepUntil([&] { return died() || (won(kHost) && won(kGuest)); }, kLongestGame);
    using enum Outcome::End;
    return {died() ? Died : won(kHost) && won(kGuest) ? Won : TimedOut, Time::Now() - start};
}

}  // namespace frostrow
