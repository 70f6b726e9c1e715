/*
 * Opens IPv4 UDP ports as non-blocking sockets and passes datagrams through them. Open makes a
 * UdpSocket, binds it on all local interfaces and hands over ownership, and the descriptor is
 * closed with the object. Failing to open, bind or send throws NetworkError, while a failing
 * receive just reads as no datagram.
 */
#include "platform/net/udp_datagrams.h"

#include <array>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace frostrow {
namespace {

// A longer datagram is cut off, and so fails whoever reads it.
constexpr std::size_t kMaxDatagramBytes = 2048;

NetworkError LastError(const std::string& what) {
    return NetworkError(what + ": " + std::system_category().message(errno));
}

// Endpoints hold host byte order and the socket calls want network order, so port 8080 (0x1F90) is
// stored as the bytes 1F 90.
sockaddr_in ToSocketAddress(Endpoint endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    address.sin_addr.s_addr = htonl(endpoint.address);
    return address;
}

class UdpSocket final : public DatagramSocket {
public:
    UdpSocket() : handle(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        // A constructor that throws runs no destructor, so close never sees the invalid
        // descriptor.
        if (handle < 0) throw LastError("cannot open a UDP socket");
    }
    // A copy would close the same descriptor twice.
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() override { close(handle); }

    void Bind(std::uint16_t port) {
        // Without this, sending to a broadcast address is refused.
        SetOption(SOL_SOCKET, SO_BROADCAST, 1);
        SetOption(IPPROTO_IP, IP_MULTICAST_LOOP, 0);
        const sockaddr_in address = ToSocketAddress({INADDR_ANY, port});
        if (bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw LastError("cannot bind UDP port " + std::to_string(port));
        }
    }

    // The socket never waits, so a full send buffer throws too.
    void Send(Endpoint to, ByteView bytes) override {
        const sockaddr_in address = ToSocketAddress(to);
        const auto* target = reinterpret_cast<const sockaddr*>(&address);
        if (sendto(handle, bytes.data(), bytes.size(), 0, target, sizeof address) < 0) {
            throw LastError("cannot send to " + to.Host());
        }
    }

    std::optional<Datagram> Receive() override {
        std::array<std::uint8_t, kMaxDatagramBytes> buffer;
        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = recvfrom(handle, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&sender), &senderSize);
        // An empty queue and an error look the same here. A datagram without bytes has size 0 and
        // is still delivered.
        if (size < 0) return std::nullopt;
        return Datagram{{ntohl(sender.sin_addr.s_addr), ntohs(sender.sin_port)},
                        {buffer.begin(), buffer.begin() + size}};
    }

private:
    void SetOption(int level, int option, int value) {
        if (setsockopt(handle, level, option, &value, sizeof value) != 0) {
            throw LastError("cannot set up a UDP socket");
        }
    }

    int handle;
};

}  // namespace

std::unique_ptr<DatagramSocket> UdpDatagrams::Open(std::uint16_t port) {
    auto socket = std::make_unique<UdpSocket>();
    socket->Bind(port);
    return socket;
}

}  // namespace frostrow
