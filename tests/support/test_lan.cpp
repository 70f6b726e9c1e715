/*
 * Boots devices on one in-memory network and moves them forward together, a frame at a time. Each
 * frame advances the network first and then the devices in the order they were added. The Play
 * methods make a device current, set its play mode and call its network manager; the frames that
 * follow carry the result to the other device. A game for two has to pass through the room before
 * it can enter a scene.
 */
#include "support/test_lan.h"

#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "engine/ports/settings.h"
#include "engine/scene/scenes.h"
#include "scenes/session/session_manager.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;

// RunUntil's limit is counted in frames but promised in seconds, so this must change along with
// TestRuntime::kFrame.
constexpr int kMostFrames = 3000;

void Host(int players, std::string_view scene) {
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    manager.SetMinPlayer(players);
    manager.onlineScene = NetworkManagerKorvel::GetIndexByName(scene);
    manager.StartHost();
}

void SetPlayMode(bool alone, std::string_view scene) {
    GameData::CheckPlayMode1Player.Set(alone);
    ApplyModePlay(ModeOfScene(scene) == ModePlay::SecretMap ? ModePlay::SecretMap : ModePlay::LevelMap);
}

}  // namespace

// Host and guest are built by their member initialisers before this body runs, so both have booted
// before the delay is set.
TestLan::TestLan(std::function<void()> install, double delaySeconds) : install(std::move(install)) {
    network.SetDelay(delaySeconds);
}

// The first device gets number 0, on which HostUri relies. The deque keeps references to earlier
// devices valid as more are added.
TestRuntime& TestLan::AddDevice() {
    const int number = static_cast<int>(devices.size());
    TestRuntime& device = devices.emplace_back(static_cast<std::uint64_t>(number + 1));
    const Runtime::Scope scope(device);
    device.Provide<Transport>(network.MakeTransport(number));
    device.Provide<Datagrams>(network.MakeDatagrams(number));
    device.Provide<Settings>(std::make_shared<Settings>(Use<Assets>()));

    // Runs before the checks below, so the test's own scenes and room player take precedence over
    // the plain ones.
    install();
    if (!Scenes::Find("Menu")) Scenes::Add("Menu", BuildSessionManager);
    if (!Scenes::Find(kRoomScene)) Scenes::Add(std::string(kRoomScene), [] {});
    if (!Resources::Find(kRoomPlayerResource))
        Resources::Add(std::string(kRoomPlayerResource), FurnishRoomPlayer);
    Scenes::Load("Menu");
    device.RunFrames();
    return device;
}

void TestLan::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        network.Advance(TestRuntime::kFrame);
        for (TestRuntime& device : devices) device.RunFrames();
    }
}

// Rounds to the nearest frame, so a quotient just below a whole number does not lose one.
void TestLan::Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / TestRuntime::kFrame))); }

// Asks before the first frame, so a condition that already holds costs no time.
void TestLan::RunUntil(Runtime& device, const std::function<bool()>& condition) {
    for (int frame = 0; !On(device, condition); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the awaited condition never came true");
        RunFrames();
    }
}

void TestLan::PlayAlone(std::string_view scene) {
    On(host, [&] {
        SetPlayMode(true, scene);
        Host(1, scene);
    });
    RunFrames();
}

// The host gets a frame to start before the guest connects.
void TestLan::MeetInRoom() {
    On(host, [] { Host(kRoomSize, kRoomScene); });
    RunFrames();
    On(guest, [] {
        NetworkManagerKorvel::Instance().SetMinPlayer(kRoomSize);
        NetworkManagerKorvel::Instance().StartClient(HostUri());
    });
    RunUntil(guest, [] { return NetworkManagerKorvel::Instance().GetNumberRoomSlots() == kRoomSize; });
    // Long enough for the guest's skin to reach the host and come back.
    Run(0.5f);
}

void TestLan::PlayTogether(std::string_view scene) {
    MeetInRoom();
    EnterTogether(scene);
}

// Both devices need the play mode before the host alone changes the level, as the guest follows
// over the network. Returns once the guest has arrived.
void TestLan::EnterTogether(std::string_view scene) {
    for (TestRuntime* device : {&host, &guest}) On(*device, [&] { SetPlayMode(false, scene); });
    On(host, [&] { NetworkManagerKorvel::Instance().NextLevel(scene); });
    RunUntil(guest, [&] { return Scenes::Active().name == scene; });
}

Uri HostUri() {
    const Endpoint endpoint = MemoryNetwork::EndpointOf(0, Transport::kDefaultPort);
    return {std::string(Transport::kScheme), endpoint.Host(), endpoint.port};
}

}  // namespace frostrow
