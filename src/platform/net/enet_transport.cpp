#include "platform/net/enet_transport.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include <enet/enet.h>
#include <fmt/format.h>

namespace frostrow {
namespace {

using Clock = std::chrono::steady_clock;

// Far more than a room holds, so that a latecomer is turned away at once instead of waiting in vain, and so
// that requests to join that are never finished, each of which holds a place for a while, leave room for a
// guest.
constexpr std::size_t kMaxPeers = 16;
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

// A connection that a device began and has not finished yet holds its place all the same; ENet would keep it
// until its own timeout, half a minute.
struct Handshake {
    enet_uint32 connectId = 0;
    std::optional<Clock::time_point> since;
};

ENetAddress ToEnet(Endpoint endpoint) { return {ENET_HOST_TO_NET_32(endpoint.address), endpoint.port}; }

bool HalfMade(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }

// Each place keeps its own record.
Handshake& HandshakeOf(const ENetPeer& peer) { return *static_cast<Handshake*>(peer.data); }

// Notes when each half-made connection began, and forgets those that ended or were finished.
void Survey(ENetHost& host, Clock::time_point now) {
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        Handshake& handshake = HandshakeOf(peer);
        if (!HalfMade(peer)) {
            handshake.since.reset();
        } else if (!handshake.since || handshake.connectId != peer.connectID) {
            handshake = {peer.connectID, now};
        }
    }
}

// The request that a datagram for no connection yet carries, if it is one: nothing else opens a connection.
std::optional<ENetProtocolConnect> ConnectIn(const ENetHost& host) {
    enet_uint16 peerId = 0;
    if (host.receivedDataLength < sizeof peerId) return std::nullopt;
    std::memcpy(&peerId, host.receivedData, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId);
    const auto flags = static_cast<enet_uint16>(peerId & ENET_PROTOCOL_HEADER_FLAG_MASK);
    const auto addressee = static_cast<enet_uint16>(
        peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    if (addressee != ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
        return std::nullopt;

    const std::size_t headerSize =
        (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof peerId;
    ENetProtocolConnect connect;
    if (host.receivedDataLength < headerSize + sizeof connect) return std::nullopt;
    std::memcpy(&connect, host.receivedData + headerSize, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
        return std::nullopt;
    return connect;
}

// Runs on each datagram before ENet reads it. A request to join that finds every place taken gets the place
// of the oldest half-made connection from its own socket, or else from its own device, or else of the oldest
// of all. A program that sends requests in a stream and never finishes them then pushes out only its own,
// even from the guest's own device, and a guest's handshake, a round trip, is done long before the requests
// of others could push it out.
int ENET_CALLBACK MakeRoom(ENetHost* host, ENetEvent* /*event*/) {
    const std::optional<ENetProtocolConnect> connect = ConnectIn(*host);
    if (!connect) return 0;
    Survey(*host, Clock::now());

    const ENetAddress& from = host->receivedAddress;
    // How near a place is to the request: 2 for its socket, 1 for its device.
    const auto nearness = [&](const ENetPeer& peer) {
        if (peer.address.host != from.host) return 0;
        return peer.address.port == from.port ? 2 : 1;
    };
    ENetPeer* oldest = nullptr;
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) return 0;
        // A request sent again, which ENet ignores.
        if (nearness(peer) == 2 && peer.connectID == connect->connectID) return 0;
        if (!HalfMade(peer)) continue;
        if (!oldest || nearness(peer) > nearness(*oldest) ||
            (nearness(peer) == nearness(*oldest) && *HandshakeOf(peer).since < *HandshakeOf(*oldest).since)) {
            oldest = &peer;
        }
    }
    if (oldest) {
        enet_peer_reset(oldest);
        HandshakeOf(*oldest).since.reset();
    }
    return 0;
}

}  // namespace

struct EnetTransport::Socket {
    ENetHost* host = nullptr;
    bool listening = false;
    std::map<PeerId, Connection> connections;
    // One for each place, which its peer points to.
    std::vector<Handshake> handshakes;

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
        handshakes.resize(host->peerCount);
        for (std::size_t place = 0; place < host->peerCount; ++place)
            host->peers[place].data = &handshakes[place];
        if (listening) host->intercept = MakeRoom;
    }

    ~Socket() {
        for (const auto& [id, connection] : connections) enet_peer_disconnect_now(connection.peer, 0);
        enet_host_destroy(host);
        enet_deinitialize();
    }

    // Ends the connections that have not finished their handshake within the limit. The other side, if it
    // is a device at all, has given up by then too.
    void EndHalfMade(std::chrono::milliseconds limit) {
        const Clock::time_point now = Clock::now();
        Survey(*host, now);
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            const std::optional<Clock::time_point>& since = HandshakeOf(peer).since;
            if (since && now - *since > limit) {
                enet_peer_disconnect_now(&peer, 0);
                HandshakeOf(peer).since.reset();
            }
        }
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
    if (socket->listening) socket->EndHalfMade(settings.connectLimit);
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
