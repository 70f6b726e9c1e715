/*
 * Sends one datagram over the loopback address between two sockets and checks its bytes and
 * sender, after checking that a port in use cannot be opened again. The receiver's port is found
 * by trial, so one that another program holds does not fail the test.
 */
#include "platform/net/udp_datagrams.h"

#include <thread>

#include <gtest/gtest.h>

namespace frostrow {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kLoopback = 0x7f000001;

// The first port from `from` on that nobody has taken.
std::pair<std::unique_ptr<DatagramSocket>, std::uint16_t> OpenFree(UdpDatagrams& datagrams,
                                                                   std::uint16_t from) {
    for (std::uint16_t port = from;; ++port) {
        try {
            // If 47900 is taken, Open throws and the loop goes on to 47901.
            return {datagrams.Open(port), port};
        } catch (const NetworkError&) {
        }
    }
}

TEST(UdpDatagrams, CarriesADatagramWithItsSenderAndRefusesATakenPort) {
    UdpDatagrams datagrams;
    auto [receiver, port] = OpenFree(datagrams, 47900);
    EXPECT_THROW(datagrams.Open(port), NetworkError);
    EXPECT_FALSE(receiver->Receive());

    const auto sender = datagrams.Open(Datagrams::kAnyPort);
    const Bytes bytes{0x54, 0x5b, 0x52, 0x46, 0, 0, 0, 0};
    sender->Send({kLoopback, port}, bytes);
    std::optional<Datagram> received;
    // Receive returns empty instead of waiting, so it is polled, with a pause of 1 ms after each
    // miss and at most 1000 tries.
    for (int tries = 0; !received && tries < 1000; ++tries) {
        received = receiver->Receive();
        if (!received) std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(received);
    EXPECT_EQ(received->bytes, bytes);
    EXPECT_EQ(received->sender.address, kLoopback);
    EXPECT_NE(received->sender.port, port);
}

}  // namespace
}  // namespace frostrow
