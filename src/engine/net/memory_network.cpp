/*
 * Simulates a network in memory, with transports and datagram sockets that share one Medium
 * holding the clock, the delay and the lists of who is bound where. Sending posts an item into the
 * receiver's inbox with an arrival time, and Receive hands it out once the clock has reached that
 * time. Only Advance moves the clock. Connections can be made to go quiet, after which packets are
 * lost and each end notices only by the silence limit.
 */
#include "engine/net/memory_network.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace frostrow {
namespace {

constexpr std::uint32_t kFirstAddress = 0x0a000001;
constexpr std::uint16_t kFirstFreePort = 49152;
// Keeps a delay of ten frames from becoming eleven by rounding.
constexpr double kClockTolerance = 1e-6;

// What is on its way to one receiver.
template <class T>
class Inbox {
public:
    // Only the front is ever taken, so items keep their order even if the delay shrinks. One
    // posted at 0 with a delay of 0.5 holds back one posted at 0.2 with a delay of 0.1 until 0.5.
    void Post(double arrival, T item) { items.emplace_back(arrival, std::move(item)); }
    void Clear() { items.clear(); }
    // Of what arrives after `now`.
    template <class Lost>
    void LoseOnTheWay(double now, Lost lost) {
        // What has already arrived stays, even if the receiver has not taken it yet.
        std::erase_if(
            items, [&](const auto& item) { return item.first > now + kClockTolerance && lost(item.second); });
    }

    std::optional<T> Take(double now) {
        if (items.empty() || items.front().first > now + kClockTolerance) return std::nullopt;
        T item = std::move(items.front().second);
        items.pop_front();
        return item;
    }

private:
    std::deque<std::pair<double, T>> items;
};

template <class Station>
Station* BoundTo(const std::vector<Station*>& stations, Endpoint endpoint) {
    const auto found = std::ranges::find(stations, endpoint, &Station::local);
    return found == stations.end() ? nullptr : *found;
}

template <class Station>
void Bind(std::vector<Station*>& stations, Station& station) {
    // The check comes before the insertion, so a station whose address is taken never enters the
    // list.
    if (BoundTo(stations, station.local))
        throw NetworkError(fmt::format("port {} is taken", station.local.port));
    stations.push_back(&station);
}

}  // namespace

// Transports, sockets and datagram factories each share ownership of this, so they may outlive the
// MemoryNetwork. The lists hold plain pointers, which each station removes in its destructor.
struct MemoryNetwork::Medium {
    double now = 0;
    double delay = 0;
    Traffic traffic;
    PeerId lastPeer = 0;
    // Those that either end still holds.
    std::set<PeerId> connections;
    // When each connection that went quiet did so.
    std::map<PeerId, double> quietSince;
    std::vector<MemoryTransport*> transports;
    std::vector<MemoryTransport*> listeners;
    std::vector<MemorySocket*> sockets;

    double Arrival() const { return now + delay; }
    bool IsQuiet(PeerId peer) const { return quietSince.contains(peer); }
};

class MemoryNetwork::MemoryTransport final : public Transport {
public:
    const Endpoint local;

    MemoryTransport(std::shared_ptr<Medium> medium, Endpoint local)
        : local(local), medium(std::move(medium)) {
        // The parameter of the same name has been moved from and is null, so the member must be
        // named through `this`.
        this->medium->transports.push_back(this);
    }
    ~MemoryTransport() override {
        // Other ends hold plain pointers to this transport; closing makes them let go before it
        // disappears.
        Close();
        std::erase(medium->transports, this);
    }

    void Listen() override {
        // Closing first also frees the transport's own place among the listeners, so listening
        // twice does not collide with itself.
        Close();
        Bind(medium->listeners, *this);
    }

    void Connect(const Uri& uri) override {
        Close();
        const auto target = Endpoint::From(uri.host, uri.port);
        if (uri.scheme != kScheme || !target) throw NetworkError(uri.Text() + " is no session address");

        const PeerId peer = ++medium->lastPeer;
        MemoryTransport* host = BoundTo(medium->listeners, *target);
        // A missing host is not an exception but a Disconnected event, which arrives after the
        // usual delay. Only an unusable address throws.
        Post({host ? TransportEvent::Kind::Connected : TransportEvent::Kind::Disconnected, peer});
        if (!host) return;
        host->Post({TransportEvent::Kind::Connected, peer});
        // Both ends are linked at once, while their Connected events are still on the way. Packets
        // sent meanwhile queue up behind those events.
        host->peers[peer] = this;
        peers[peer] = host;
        medium->connections.insert(peer);
    }

    void Close() override {
        while (!peers.empty()) Disconnect(peers.begin()->first);
        std::erase(medium->listeners, this);
        inbox.Clear();
    }

    std::optional<Uri> ServerUri() const override {
        if (BoundTo(medium->listeners, local) != this) return std::nullopt;
        return Uri{std::string(kScheme), "localhost", local.port};
    }

    std::string Name() const override { return "memory"; }

    std::optional<TransportEvent> Receive() override {
        const double limit = std::chrono::duration<double>(kSilenceLimit).count();
        for (const auto& [peer, other] : peers) {
            if (const auto quiet = medium->quietSince.find(peer);
                quiet != medium->quietSince.end() && medium->now - quiet->second >= limit - kClockTolerance) {
                // `peer` refers to a key inside the map entry that Disconnect removes, so the
                // number is copied for use afterwards. Returning at once also avoids continuing a
                // broken iteration.
                const PeerId silent = peer;
                Disconnect(silent);
                return TransportEvent{TransportEvent::Kind::Disconnected, silent};
            }
        }
        return inbox.Take(medium->now);
    }

    void Send(PeerId peer, ByteView packet) override {
        const auto other = peers.find(peer);
        if (other == peers.end()) return;
        ++medium->traffic.packets;
        medium->traffic.bytes += packet.size();
        // Packets on a quiet connection count as traffic but are lost. The test also guards the
        // pointer, which is null only on quiet connections.
        if (!medium->IsQuiet(peer))
            other->second->Post({TransportEvent::Kind::Packet, peer, {packet.begin(), packet.end()}});
    }

    // Over a quiet connection the other end hears nothing of it, and goes on holding its end.
    void Disconnect(PeerId peer) override {
        const auto other = peers.extract(peer);
        if (!other) return;
        MemoryTransport* end = other.mapped();
        // The first end to leave a quiet connection only nulls the other's pointer, and the
        // connection still counts as open. When the second end leaves it finds null, and the
        // records below are erased.
        if (medium->IsQuiet(peer) && end) {
            end->peers[peer] = nullptr;
            return;
        }
        if (end) {
            end->peers.erase(peer);
            end->Post({TransportEvent::Kind::Disconnected, peer});
        }
        medium->connections.erase(peer);
        medium->quietSince.erase(peer);
    }

    void GoQuiet() {
        // Both ends of a connection come through here, and possibly more than once; try_emplace
        // keeps the first time, so the silence is not restarted. Connections made later are
        // unaffected.
        for (const auto& [peer, other] : peers) medium->quietSince.try_emplace(peer, medium->now);
        inbox.LoseOnTheWay(medium->now,
                           [this](const TransportEvent& event) { return medium->IsQuiet(event.peer); });
    }

private:
    void Post(TransportEvent event) { inbox.Post(medium->Arrival(), std::move(event)); }

    std::shared_ptr<Medium> medium;
    // Both ends know a connection by the same number. The other end is null once it has let go of a
    // quiet connection.
    std::map<PeerId, MemoryTransport*> peers;
    Inbox<TransportEvent> inbox;
};

class MemoryNetwork::MemorySocket final : public DatagramSocket {
public:
    const Endpoint local;

    MemorySocket(std::shared_ptr<Medium> network, Endpoint local) : local(local), medium(std::move(network)) {
        // If the address is taken this throws from the constructor, so the destructor does not run
        // and there is nothing to remove.
        Bind(medium->sockets, *this);
    }
    ~MemorySocket() override { std::erase(medium->sockets, this); }

    void Send(Endpoint to, ByteView bytes) override {
        for (MemorySocket* socket : medium->sockets) {
            // A broadcast reaches every socket on its own port, the sender's included. A datagram
            // that matches no socket vanishes without an error.
            if (to == socket->local || to == Endpoint{Endpoint::kBroadcast, socket->local.port}) {
                socket->inbox.Post(medium->Arrival(), {local, {bytes.begin(), bytes.end()}});
            }
        }
    }

    std::optional<Datagram> Receive() override { return inbox.Take(medium->now); }

private:
    std::shared_ptr<Medium> medium;
    Inbox<Datagram> inbox;
};

class MemoryNetwork::MemoryDatagrams final : public Datagrams {
public:
    MemoryDatagrams(std::shared_ptr<Medium> medium, int device) : medium(std::move(medium)), device(device) {}

    std::unique_ptr<DatagramSocket> Open(std::uint16_t port) override {
        if (port == kAnyPort) {
            // The search is per device and takes the lowest free port: with 49152 in use it gives
            // 49153. A port asked for by number is not replaced, and fails if taken.
            port = kFirstFreePort;
            while (BoundTo(medium->sockets, EndpointOf(device, port))) ++port;
        }
        return std::make_unique<MemorySocket>(medium, EndpointOf(device, port));
    }

private:
    std::shared_ptr<Medium> medium;
    int device;
};

MemoryNetwork::MemoryNetwork() : medium(std::make_shared<Medium>()) {}

Endpoint MemoryNetwork::EndpointOf(int device, std::uint16_t port) {
    return {kFirstAddress + static_cast<std::uint32_t>(device), port};
}

std::unique_ptr<Transport> MemoryNetwork::MakeTransport(int device) {
    // All transports of a device share this endpoint, so only one of them can listen at a time.
    return std::make_unique<MemoryTransport>(medium, EndpointOf(device, Transport::kDefaultPort));
}

std::unique_ptr<Datagrams> MemoryNetwork::MakeDatagrams(int device) {
    return std::make_unique<MemoryDatagrams>(medium, device);
}

// Items already on their way keep the arrival time they were posted with.
void MemoryNetwork::SetDelay(double seconds) { medium->delay = seconds; }

void MemoryNetwork::GoQuiet() {
    for (MemoryTransport* transport : medium->transports) transport->GoQuiet();
}

void MemoryNetwork::Advance(double seconds) { medium->now += seconds; }

MemoryNetwork::Traffic MemoryNetwork::Sent() const { return medium->traffic; }

std::size_t MemoryNetwork::OpenSockets() const {
    // A connection counts once, not once per end, and a quiet one counts until both ends have let
    // go.
    return medium->sockets.size() + medium->listeners.size() + medium->connections.size();
}

}  // namespace frostrow
