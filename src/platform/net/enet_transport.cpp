#include "platform/net/enet_transport.h"

#include <algorithm>
#include <map>
#include <system_error>

#include <enet/enet.h>
#include <fmt/format.h>

namespace frostrow {
namespace {

using Clock = std::chrono::steady_clock;

// More than a room holds, so that a latecomer is turned away at once instead of waiting in vain.
constexpr std::size_t kMaxPeers = 4;
constexpr std::size_t kChannels = 1;
// What a peer may leave unread or unacknowledged.
constexpr std::size_t kMaxWaitingBytes = 1 << 18;
constexpr std::size_t kMaxUnacknowledgedPackets = 8192;

struct Connection {
    ENetPeer* peer = nullptr;
    Clock::time_point heardAt = Clock::now();
    enet_uint32 lastReceiveTime = 0;
    std::size_t unacknowledged = 0;
};

ENetAddress ToEnet(Endpoint endpoint) { return {ENET_HOST_TO_NET_32(endpoint.address), endpoint.port}; }

}  // namespace

struct EnetTransport::Socket {
    ENetHost* host = nullptr;
    bool listening = false;
    std::map<PeerId, Connection> connections;

    explicit Socket(const ENetAddress* local) : listening(local != nullptr) {
        if (enet_initialize() != 0) throw NetworkError("cannot start ENet");
        host = enet_host_create(local, listening ? kMaxPeers : 1, kChannels, 0, 0);
        if (!host) {
            const std::string reason = std::system_category().message(errno);
            enet_deinitialize();
            throw NetworkError(fmt::format("cannot open UDP port {}: {}", local ? local->port : 0, reason));
        }
        host->maximumPacketSize = kMaxPacketBytes;
        host->maximumWaitingData = kMaxWaitingBytes;
    }

    ~Socket() {
        for (const auto& [id, connection] : connections) enet_peer_disconnect_now(connection.peer, 0);
        enet_host_destroy(host);
        enet_deinitialize();
    }

    // Zero for a peer that is not known yet.
    PeerId IdOf(const ENetPeer* peer) const {
        const auto found =
            std::ranges::find(connections, peer, [](const auto& entry) { return entry.second.peer; });
        return found == connections.end() ? 0 : found->first;
    }
};

EnetTransport::EnetTransport() = default;
EnetTransport::EnetTransport(Settings settings) : settings(settings) {}
EnetTransport::~EnetTransport() = default;

void EnetTransport::Poll() {
    if (!socket) return;
    enet_host_service(socket->host, nullptr, 0);
    for (auto& [id, connection] : socket->connections) {
        if (connection.lastReceiveTime == connection.peer->lastReceiveTime) continue;
        connection.lastReceiveTime = connection.peer->lastReceiveTime;
        connection.heardAt = Clock::now();
    }
}

void EnetTransport::Listen() {
    Close();
    const ENetAddress local = ToEnet(settings.local);
    socket = std::make_unique<Socket>(&local);
}

void EnetTransport::Connect(const Uri& uri) {
    Close();
    const auto target = Endpoint::From(uri.host, uri.port);
    if (uri.scheme != kScheme || !target) throw NetworkError(uri.Text() + " is no session address");

    auto opened = std::make_unique<Socket>(nullptr);
    const ENetAddress address = ToEnet(*target);
    ENetPeer* peer = enet_host_connect(opened->host, &address, kChannels, 0);
    if (!peer) throw NetworkError("cannot connect to " + uri.Text());
    opened->connections[++lastPeer] = {peer};
    socket = std::move(opened);
}

void EnetTransport::Close() { socket.reset(); }

std::optional<Uri> EnetTransport::ServerUri() const {
    if (!socket || !socket->listening) return std::nullopt;
    return Uri{std::string(kScheme), "localhost", socket->host->address.port};
}

std::optional<TransportEvent> EnetTransport::Receive() {
    if (!socket) return std::nullopt;

    ENetEvent event;
    while (enet_host_check_events(socket->host, &event) > 0) {
        PeerId id = socket->IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (id == 0) id = ++lastPeer;
            socket->connections[id] = {event.peer};
            return TransportEvent{TransportEvent::Kind::Connected, id};
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            return TransportEvent{TransportEvent::Kind::Packet, id, std::move(packet)};
        }
        if (socket->connections.erase(id) > 0) return TransportEvent{TransportEvent::Kind::Disconnected, id};
    }

    // ENet notices silence only between ever rarer retries, which can take half a minute.
    for (const auto& [id, connection] : socket->connections) {
        const bool connecting = connection.peer->state == ENET_PEER_STATE_CONNECTING;
        const auto limit = connecting ? settings.connectLimit : settings.silenceLimit;
        if (Clock::now() - connection.heardAt > limit ||
            connection.unacknowledged > kMaxUnacknowledgedPackets) {
            TransportEvent lost{TransportEvent::Kind::Disconnected, id};
            Disconnect(id);
            return lost;
        }
    }
    return std::nullopt;
}

void EnetTransport::Send(PeerId peer, ByteView packet) {
    if (!socket || !socket->connections.contains(peer)) return;
    Connection& connection = socket->connections.at(peer);
    ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!outgoing) throw std::bad_alloc();

    // ENet frees a peer's packets before it reports the peer gone, so the counter outlives them.
    ++connection.unacknowledged;
    outgoing->userData = &connection.unacknowledged;
    outgoing->freeCallback = [](ENetPacket* freed) { --*static_cast<std::size_t*>(freed->userData); };
    if (enet_peer_send(connection.peer, 0, outgoing) != 0) enet_packet_destroy(outgoing);
    enet_host_flush(socket->host);
}

void EnetTransport::Disconnect(PeerId peer) {
    if (!socket || !socket->connections.contains(peer)) return;
    enet_peer_disconnect_now(socket->connections.at(peer).peer, 0);
    socket->connections.erase(peer);
}

EnetTransport::Traffic EnetTransport::Sent() const {
    if (!socket) return {};
    return {socket->host->totalSentPackets, socket->host->totalSentData};
}

}  // namespace frostrow
