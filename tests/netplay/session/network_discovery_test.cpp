/*
 * Runs the search for rooms over an in-memory network and checks it down to the bytes of its
 * datagrams. Host opens a room on one device, Search starts looking on another, and Exchange sends
 * raw bytes from a third and collects the answers. Code for a device runs inside On, and a step
 * shows its effect only after the LAN has run some frames. The handshake, read from the host's
 * settings, leads both requests and replies and tells the game's datagrams from foreign ones.
 */
#include <gmock/gmock.h>

#include "engine/ports/settings.h"
#include "engine/scene/scenes.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_discovery_korvel.h"
#include "netplay/session/network_manager_korvel.h"
#include "scenes/session/session_manager.h"
#include "support/test_lan.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace WLanKorvel;

constexpr int kStranger = 2;
// Where the searcher's socket lies: the first free port of device 1.
constexpr std::uint16_t kSearcherPort = 49152;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Lays a text out as the replies carry it: its length plus one, a zero byte, then the characters,
// so "NONE" begins with 5, 0. Only the low byte of the length is filled in, which limits this
// helper to 254 characters.
Bytes Text(std::string_view text) {
    // Filled in place: g++ 12 mistakes an insert behind the two leading bytes for a read past them.
    Bytes bytes(text.size() + 2);
    bytes[0] = static_cast<std::uint8_t>(text.size() + 1);
    std::copy(text.begin(), text.end(), bytes.begin() + 2);
    return bytes;
}

// Device 0 hosts a room, device 1 searches, and a stranger's socket on device 2 speaks for itself.
class NetworkDiscoveryTest : public testing::Test {
protected:
    NetworkDiscoveryTest() {
        handshake = On(lan.host, [] {
            Bytes bytes;
            Writer(bytes).WritePlain(Use<Settings>().Number("network.discovery_handshake"), 8);
            return bytes;
        });
    }

    static NetworkDiscoveryHUDKorvel& Browser() { return *Find<NetworkDiscoveryHUDKorvel>(); }

    void Host() {
        On(lan.host, [] {
            // The room size and the online scene are set before StartHost, which begins the
            // session with them.
            NetworkManagerKorvel::Instance().SetMinPlayer(kRoomSize);
            NetworkManagerKorvel::Instance().onlineScene = NetworkManagerKorvel::GetIndexByName(kRoomScene);
            Browser().StartHost();
        });
        lan.RunFrames();
    }

    void Search() {
        On(lan.guest, [] { Browser().FindServer({}); });
        lan.RunFrames();
    }

    // What the stranger received, after the devices have had a frame to answer.
    std::vector<Datagram> Exchange(Endpoint to, const Bytes& datagram) {
        stranger->Send(to, datagram);
        lan.RunFrames(2);
        // Receiving until nothing is left makes the number of answers exact and leaves none over
        // for the next exchange.
        std::vector<Datagram> heard;
        while (std::optional<Datagram> received = stranger->Receive()) heard.push_back(std::move(*received));
        return heard;
    }

    std::vector<ServerResponseKorvel> Rooms() {
        return On(lan.guest, [] {
            std::vector<ServerResponseKorvel> rooms;
            for (const auto& [id, room] : Browser().discoveredServers) rooms.push_back(room);
            return rooms;
        });
    }

    // Declared before stranger, whose initialiser opens a socket on this network; destruction runs
    // the other way, so the socket goes first.
    TestLan lan{[] {}};
    Bytes handshake;
    std::unique_ptr<DatagramSocket> stranger =
        lan.network.MakeDatagrams(kStranger)->Open(Datagrams::kAnyPort);
    const Endpoint hostPort = MemoryNetwork::EndpointOf(0, 47777);
    const Endpoint searcherPort = MemoryNetwork::EndpointOf(1, kSearcherPort);
};

TEST_F(NetworkDiscoveryTest, ARequestIsTheHandshakeAndTheReplyIsLaidOutInItsOrder) {
    // Must be open before the search starts, or the request would find no listener. It hears the
    // request although FindServer was given no address.
    std::unique_ptr<DatagramSocket> listener = lan.network.MakeDatagrams(kStranger)->Open(47777);
    Search();
    const std::optional<Datagram> request = listener->Receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->bytes, handshake);
    listener.reset();

    Host();
    // The id and the room number are chosen on the host, so the expected reply is built from the
    // values found there.
    const auto [serverId, room] =
        On(lan.host, [] { return std::pair(Find<NetworkDiscoveryKorvel>()->ServerId(), Browser().IDRoom); });
    const std::vector<Datagram> replies = Exchange(hostPort, handshake);
    ASSERT_EQ(replies.size(), 1u);
    Bytes id;
    Writer(id).Write(serverId);
    // Skin 0, one player and no mode yet: each a zigzagged packed number.
    EXPECT_THAT(
        replies[0].bytes,
        ElementsAreArray(
            Concat({handshake, Text("frostrow://localhost:7777"), id, Text(room), Text("NONE"), {0, 2, 0}})));
}

TEST_F(NetworkDiscoveryTest, AReplyIsJoinedWhereItCameFromAndForeignDatagramsAreIgnored) {
    Search();
    Bytes foreign = handshake;
    // Flipping one bit keeps the length, so only the content of the handshake can give the
    // datagram away.
    foreign[0] ^= 1;
    const auto reply = [&](const Bytes& lead, std::string_view address) {
        // The numbers are zigzagged: 8 is the server id 4, and 2, 2, 4 are skin 1, one player and
        // mode 2, which is read as LevelMap.
        return Concat({lead, Text(address), {8}, Text("123456"), Text("level_4"), {2, 2, 4}});
    };
    Exchange(searcherPort, reply(foreign, "frostrow://localhost:7777"));
    // Has the right handshake but ends after the id, so it counts as malformed. It causes the
    // single warning expected below; the foreign datagram before it is dropped without one.
    Exchange(searcherPort, Concat({handshake, Text("frostrow://localhost:7777"), {8}}));
    EXPECT_THAT(Rooms(), IsEmpty());

    Exchange(searcherPort, reply(handshake, "frostrow://far.away:7777"));
    const std::vector<ServerResponseKorvel> rooms = Rooms();
    ASSERT_EQ(rooms.size(), 1u);
    // The host name inside the reply gives way to the address the datagram came from, that of
    // device 2.
    EXPECT_EQ(rooms[0].uri.Text(), "frostrow://10.0.0.3:7777");
    EXPECT_EQ(rooms[0].serverId, 4);
    EXPECT_EQ(rooms[0].nameMap, "level_4");
    EXPECT_EQ(rooms[0].indexSkin, 1);
    EXPECT_EQ(rooms[0].numberPlayer, 1);
    EXPECT_EQ(rooms[0].modePlay, ModePlay::LevelMap);
    EXPECT_THAT(lan.guest.TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("malformed")));

    Host();
    EXPECT_THAT(Exchange(hostPort, foreign), IsEmpty());
    EXPECT_THAT(Exchange(hostPort, handshake), testing::SizeIs(1));
}

TEST_F(NetworkDiscoveryTest, StoppingClosesEverySocket) {
    Host();
    Search();
    On(lan.host, [] { NetworkManagerKorvel::Instance().EndSession(); });
    On(lan.guest, [] { NetworkManagerKorvel::Instance().StopDiscovery(); });
    lan.RunFrames(2);
    // The stranger's socket is on the same network and would be counted as well.
    stranger.reset();
    EXPECT_EQ(lan.network.OpenSockets(), 0u);
}

TEST_F(NetworkDiscoveryTest, ATakenPortLeavesTheHostAtHomeAndSaysWhy) {
    struct Case {
        std::string_view taken;
        std::string_view error;
    };
    for (const Case& test : {Case{"discovery", "The room cannot be advertised: port 47777 is taken"},
                             Case{"session", "The session cannot start: port 7777 is taken"}}) {
        SCOPED_TRACE(test.taken);
        std::unique_ptr<DatagramSocket> discovery;
        // Made in both cases, but it takes its port only if it listens, which happens in the
        // second.
        std::unique_ptr<Transport> session = lan.network.MakeTransport(0);
        if (test.taken == "discovery") {
            discovery = lan.network.MakeDatagrams(0)->Open(47777);
        } else {
            session->Listen();
        }
        // Counted once the blocking socket is open. Finding the same number after the failed start
        // shows that the host closed whatever it had opened by then.
        const std::size_t blocking = lan.network.OpenSockets();

        Host();
        // One error for each attempt: the second pass would also find the first one's message if
        // TakeLog left it in the log.
        EXPECT_THAT(lan.host.TakeLog(Log::Level::Error), ElementsAre(test.error));
        EXPECT_FALSE(On(lan.host, [] { return NetworkManager::ClientActive(); }));
        EXPECT_EQ(On(lan.host, [] { return Scenes::Active().name; }), "Menu");
        EXPECT_EQ(lan.network.OpenSockets(), blocking);
    }
}

}  // namespace
}  // namespace frostrow
