#include "trial/trial.h"

#include "bot/eyes.h"
#include "core/data/game_data.h"
#include "core/rules/campaign.h"
#include "core/ui/ui_manager.h"
#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "netplay/session/network_manager_korvel.h"
#include "scenes/session/session_manager.h"

namespace frostrow {
namespace {

using WLanKorvel::ModePlay;
using WLanKorvel::NetworkManagerKorvel;

// In seconds.
constexpr double kLongestEntry = 10;
constexpr double kLongestGame = 360;
constexpr double kLongestLoad = 30;
// Long enough for the guest's skin to reach the host and come back.
constexpr double kGreeting = 0.5;

constexpr double kFrame = 1.0 / Drive::kFramesPerSecond;
constexpr int kSplashBuildIndex = 1;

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

// Both devices on the home screen, past the splash and the login.
void OpenHome(Drive& drive) {
    for (const int device : {kGuest, kHost}) {
        drive.Select(device);
        const auto pastSplash = [] {
            return Scenes::Active().buildIndex > kSplashBuildIndex && !Scenes::IsLoading();
        };
        if (!drive.StepUntil(pastSplash, kLongestLoad))
            throw DriveError("the game did not get past its splash");
        // Where the game brings no room of its own, a bare one stands in.
        if (!Scenes::Find(kRoomScene)) Scenes::Add(std::string(kRoomScene), [] {});
        if (!Resources::Find(kRoomPlayerResource))
            Resources::Add(std::string(kRoomPlayerResource), FurnishRoomPlayer);
        Scenes::Load("Menu");
        drive.Step(kFrame);
    }
}

// The host opens a room, and the guest finds it at the host's address and comes in.
void MeetInRoom(Drive& drive) {
    drive.Select(kHost);
    NetworkManagerKorvel& host = NetworkManagerKorvel::Instance();
    host.SetMinPlayer(WLanKorvel::kRoomSize);
    host.onlineScene = NetworkManagerKorvel::GetIndexByName(kRoomScene);
    host.StartHost();
    drive.Step(kFrame);

    drive.Select(kGuest);
    NetworkManagerKorvel::Instance().SetMinPlayer(WLanKorvel::kRoomSize);
    const Endpoint endpoint = MemoryNetwork::EndpointOf(kHost, Transport::kDefaultPort);
    NetworkManagerKorvel::Instance().StartClient(
        {std::string(Transport::kScheme), endpoint.Host(), endpoint.port});
    const auto full = [] {
        return NetworkManagerKorvel::Instance().GetNumberRoomSlots() == WLanKorvel::kRoomSize;
    };
    if (!drive.StepUntil(full, kLongestLoad)) throw DriveError("the guest did not get into the room");
    drive.Step(kGreeting);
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
    OpenHome(drive);
    MeetInRoom(drive);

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
