#include "trial/trial.h"

#include "bot/eyes.h"
#include "core/data/game_data.h"
#include "core/rules/campaign.h"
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
    const bool map = !scene.starts_with("level_");
    const std::string level = map ? LevelSceneName(kLastLevel) : scene;
    Drive drive({.seed = seed, .checksPictures = false});
    OpenHome(drive);
    MeetInRoom(drive);

    std::array<Ref<Rig>, 2> heroes;
    for (const int device : {kGuest, kHost}) {
        drive.Select(device);
        const auto file = [](std::string_view name) { return fmt::format("levels/{}.toml", name); };
        if (map) Use<Assets>().Override(file(level), Use<Assets>().Read(file(scene)));
        GameData::CheckPlayMode1Player.Set(false);
        WLanKorvel::ApplyModePlay(ModePlay::LevelMap);
    }
    NetworkManagerKorvel::Instance().NextLevel(level);
    for (const int device : {kHost, kGuest}) {
        drive.Select(device);
        heroes[device] = AwaitHero(drive);
        drive.Selected().bot.emplace(Bot::Style::Careful);
    }

    const double start = Time::Now();
    const auto ended = [&] {
        return std::ranges::any_of(heroes, [](const Ref<Rig>& hero) { return hero->Current() == "die"; }) ||
               std::ranges::all_of(heroes, [](const Ref<Rig>& hero) { return hero->Current() == "win"; });
    };
    drive.StepUntil(ended, kLongestGame);
    const bool died =
        std::ranges::any_of(heroes, [](const Ref<Rig>& hero) { return EndOf(hero) == Outcome::End::Died; });
    return {died ? Outcome::End::Died : EndOf(heroes[kHost]), Time::Now() - start};
}

}  // namespace frostrow
