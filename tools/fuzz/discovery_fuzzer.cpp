// Sends any bytes as one datagram to a device that hosts a room and to one that searches for rooms, on
// the in-memory network. Neither may fail, and the searcher's list keeps to its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/ports/settings.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "scenes/session/session_manager.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;

constexpr float kFrame = 0.01f;
constexpr int kHost = 0;
constexpr int kSearcher = 1;
constexpr int kStranger = 2;
// Where the searcher's socket lies: the first free port of its device.
constexpr std::uint16_t kSearcherPort = 49152;
// More than the browser keeps.
constexpr std::size_t kMostRooms = 32;

// Makes the device current while the action runs, since `Find` and `Instance` take no runtime and
// work on the current one.
template <class Action>
auto On(Runtime& device, Action action) {
    const Runtime::Scope scope(device);
    return action();
}

// Joins a host, a searcher and a bare socket on one memory network. The socket has no runtime; the
// fuzzed bytes come from it.
class Neighbourhood {
public:
    Neighbourhood() {
        // The index in the array is also the number on the network: 0 for the host, 1 for the
        // searcher.
        for (Runtime& device : devices) Boot(device, static_cast<int>(&device - devices));
        On(devices[kHost], [] {
            NetworkManagerKorvel::Instance().SetMinPlayer(kRoomSize);
            NetworkManagerKorvel::Instance().onlineScene = NetworkManagerKorvel::GetIndexByName(kRoomScene);
            Find<NetworkDiscoveryHUDKorvel>()->StartHost();
        });
        On(devices[kSearcher], [] { Find<NetworkDiscoveryHUDKorvel>()->FindServer({}); });
        stranger = network.MakeDatagrams(kStranger)->Open(Datagrams::kAnyPort);
        Run();
    }

    void Hear(ByteView datagram) {
        stranger->Send(MemoryNetwork::EndpointOf(kHost, 47777), datagram);
        stranger->Send(MemoryNetwork::EndpointOf(kSearcher, kSearcherPort), datagram);
        Run();
        // Throws away whatever the devices answered, so that answers do not pile up from one input
        // to the next.
        while (stranger->Receive()) {
        }
        const auto rooms = [] { return Find<NetworkDiscoveryHUDKorvel>()->discoveredServers.size(); };
        // A list of 32 rooms passes, one of 33 aborts.
        if (On(devices[kSearcher], rooms) > kMostRooms) std::abort();
    }

private:
    void Boot(Runtime& device, int number) {
        const Runtime::Scope scope(device);
        Log::SetConsole(nullptr);
        device.Provide<Assets>(std::make_shared<Assets>("assets"));
        device.Provide<Settings>(std::make_shared<Settings>(Use<Assets>()));
        device.Provide<Transport>(network.MakeTransport(number));
        device.Provide<Datagrams>(network.MakeDatagrams(number));
        Scenes::Add("Menu", BuildSessionManager);
        Scenes::Add(std::string(kRoomScene), [] {});
        Resources::Add(std::string(kRoomPlayerResource), FurnishRoomPlayer);
        Scenes::Load("Menu");
        // Gives the loaded scene a frame to come up, because the constructor next uses the HUD it
        // finds there without a check for null.
        device.Step(kFrame);
    }

    void Run() {
        // The network moves first, so that the devices can receive in this frame what was sent
        // before it.
        network.Advance(kFrame);
        for (Runtime& device : devices) {
            const Runtime::Scope scope(device);
            device.Step(kFrame);
        }
    }

    // Declared first and so destroyed last, after the devices and the socket that use it.
    MemoryNetwork network;
    Runtime devices[2]{Runtime(1), Runtime(2)};
    std::unique_ptr<DatagramSocket> stranger;
};

}  // namespace
}  // namespace frostrow

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for all later ones. That spares the setup, but rooms found
    // earlier may still be listed, so a failure can depend on the inputs before it.
    static frostrow::Neighbourhood neighbourhood;
    neighbourhood.Hear({data, size});
    return 0;
}
