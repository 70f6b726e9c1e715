/*
 * Drives two transports on one in-memory network through a connection that falls silent, its
 * timeout and a second connection. Time passes only through Advance, so the silence limit can be
 * met exactly. Reading events empties the queue, so each check sees only what came since the last
 * one.
 */
#include "engine/net/memory_network.h"

#include <gmock/gmock.h>

namespace frostrow {
namespace {

using Kind = TransportEvent::Kind;

std::vector<Kind> KindsReceived(Transport& transport) {
    std::vector<Kind> kinds;
    while (const std::optional<TransportEvent> event = transport.Receive()) kinds.push_back(event->kind);
    return kinds;
}

class QuietNetwork : public testing::Test {
protected:
    // The first of the guest's connections is number 1, the next 2.
    void Join() {
        guest->Connect(Uri{std::string(Transport::kScheme), "10.0.0.1", Transport::kDefaultPort});
        network.Advance(0);
        ASSERT_THAT(KindsReceived(*host), testing::ElementsAre(Kind::Connected));
        ASSERT_THAT(KindsReceived(*guest), testing::ElementsAre(Kind::Connected));
    }

    void Advance(std::chrono::duration<double> time) { network.Advance(time.count()); }

    // Declared before the transports it makes, so it is built first and destroyed last.
    MemoryNetwork network;
    std::unique_ptr<Transport> host = network.MakeTransport(0);
    std::unique_ptr<Transport> guest = network.MakeTransport(1);
};

TEST_F(QuietNetwork, DropsAQuietConnectionAtBothEndsAfterTheSilenceLimitAndCarriesANewOne) {
    constexpr std::array<std::uint8_t, 1> kByte{7};
    host->Listen();
    Join();
    network.GoQuiet();
    guest->Send(1, kByte);
    // Neither the byte nor this farewell gets to the host, which has to find out by the limit
    // alone.
    guest->Disconnect(1);
    Advance(Transport::kSilenceLimit - std::chrono::milliseconds(10));
    EXPECT_THAT(KindsReceived(*host), testing::IsEmpty());
    EXPECT_THAT(KindsReceived(*guest), testing::IsEmpty());
    EXPECT_EQ(network.OpenSockets(), 2u);

    Advance(std::chrono::milliseconds(10));
    EXPECT_THAT(KindsReceived(*host), testing::ElementsAre(Kind::Disconnected));
    // The host's listening socket stays open, which lets the guest join again.
    EXPECT_EQ(network.OpenSockets(), 1u);

    Join();
    host->Send(2, kByte);
    network.Advance(0);
    EXPECT_THAT(KindsReceived(*guest), testing::ElementsAre(Kind::Packet));
}

}  // namespace
}  // namespace frostrow
