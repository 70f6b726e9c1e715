#include "platform/net/enet_transport.h"

#include <thread>

#include <gtest/gtest.h>

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Kind = TransportEvent::Kind;

constexpr std::uint32_t kLoopback = 0x7f000001;

class EnetTransportTest : public testing::Test {
protected:
    // Polls `receiver`, and `other` if given, until the receiver has an event.
    static TransportEvent Await(Transport& receiver, Transport* other) {
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < end;) {
            if (other) other->Poll();
            receiver.Poll();
            if (auto event = receiver.Receive()) return *event;
            std::this_thread::sleep_for(1ms);
        }
        throw std::runtime_error("nothing arrived");
    }

    void Join(Transport& server) {
        server.Listen();
        guest.Connect({"frostrow", "127.0.0.1", server.ServerUri().value().port});
        hostPeer = Await(guest, &server).peer;
        guestPeer = Await(server, &guest).peer;
    }

    EnetTransport host{{.local = {kLoopback, 0}}};
    EnetTransport guest;
    PeerId hostPeer = 0;
    PeerId guestPeer = 0;
};

TEST_F(EnetTransportTest, CarriesPacketsBothWaysAndReportsTheEnd) {
    Join(host);
    const Bytes longPacket(30000, 5);
    host.Send(guestPeer, longPacket);
    host.Send(guestPeer, Bytes{1});
    guest.Send(hostPeer, Bytes{2});
    EXPECT_EQ(Await(guest, &host).packet, longPacket);
    EXPECT_EQ(Await(guest, &host).packet, Bytes{1});
    EXPECT_EQ(Await(host, &guest).packet, Bytes{2});

    guest.Close();
    EXPECT_EQ(Await(host, nullptr).kind, Kind::Disconnected);
}

TEST_F(EnetTransportTest, DropsAPeerThatGoesSilent) {
    EnetTransport impatient({.local = {kLoopback, 0}, .silenceLimit = 300ms});
    Join(impatient);
    impatient.Send(guestPeer, Bytes{1});

    const TransportEvent event = Await(impatient, nullptr);
    EXPECT_EQ(event.kind, Kind::Disconnected);
    EXPECT_EQ(event.peer, guestPeer);
}

TEST_F(EnetTransportTest, AsShippedDropsAPeerThatGoesSilentWithinTenSeconds) {
    Join(host);
    const auto silent = std::chrono::steady_clock::now();
    const TransportEvent event = Await(host, nullptr);
    EXPECT_EQ(event.kind, Kind::Disconnected);
    EXPECT_LT(std::chrono::steady_clock::now() - silent, 10s);
}

TEST_F(EnetTransportTest, GivesUpOnAHostThatDoesNotAnswer) {
    host.Listen();
    EnetTransport impatient({.connectLimit = 50ms});
    impatient.Connect({"frostrow", "127.0.0.1", host.ServerUri().value().port});
    EXPECT_EQ(Await(impatient, nullptr).kind, Kind::Disconnected);
}

TEST_F(EnetTransportTest, RefusesATakenPortAndAHostName) {
    host.Listen();
    EnetTransport second({.local = {kLoopback, host.ServerUri().value().port}});
    EXPECT_THROW(second.Listen(), NetworkError);
    EXPECT_THROW(guest.Connect({"frostrow", "localhost", 7777}), NetworkError);
}

}  // namespace
}  // namespace frostrow
