#include "support/forger.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/bytes.h"
#include "support/lossy_lan.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Bytes Request(std::uint32_t id) {
    ENetProtocolHeader header{};
    header.peerID = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                                        static_cast<enet_uint16>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
    ENetProtocolConnect connect{};
    connect.header.command = static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_CONNECT) |
                             static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    connect.header.channelID = 0xff;
    connect.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(1);
    connect.incomingSessionID = 0xff;
    connect.outgoingSessionID = 0xff;
    connect.mtu = ENET_HOST_TO_NET_32(ENET_HOST_DEFAULT_MTU);
    connect.windowSize = ENET_HOST_TO_NET_32(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    connect.channelCount = ENET_HOST_TO_NET_32(1);
    connect.connectID = id;

    Bytes datagram(sizeof header + sizeof connect);
    std::memcpy(datagram.data(), &header, sizeof header);
    std::memcpy(datagram.data() + sizeof header, &connect, sizeof connect);
    return datagram;
}

}  // namespace

Forger::Forger(const std::string& space, Endpoint target) : target(target) {
    const InNamespace inside(space);
    socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) throw std::runtime_error("cannot open a socket");
}

Forger::~Forger() {
    streaming = false;
    if (stream.joinable()) stream.join();
    close(socket);
}

void Forger::Burst(int count) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(target.address);
    to.sin_port = htons(target.port);
    for (int sent = 0; sent < count; ++sent) {
        const Bytes datagram = Request(++lastId);
        // A full buffer only loses the datagram, as the network would.
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }
}

void Forger::Stream(int count) {
    stream = std::thread([this, count] {
        for (auto next = Clock::now(); streaming; next += 10ms) {
            Burst(count);
            std::this_thread::sleep_until(next + 10ms);
        }
    });
}

std::optional<Clock::time_point> Forger::LastReply() {
    std::array<std::uint8_t, 1500> buffer{};
    while (recv(socket, buffer.data(), buffer.size(), 0) > 0) lastReply = Clock::now();
    return lastReply;
}

}  // namespace frostrow
