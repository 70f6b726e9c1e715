/*
 * Sends and receives the datagrams of room discovery, each opened by secretHandshake. Starting
 * either role goes through Reopen, which first closes whatever was open, so one device never holds
 * both sockets. Update drains the open socket once a frame and hands each matching datagram to
 * ProcessClientRequest or ReadReply. A search also runs KeepBroadcasting, which repeats the
 * request until Shutdown stops it.
 */
#include "netplay/session/network_discovery_base.h"

#include <limits>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr int kHandshakeBytes = 8;
// A flood of datagrams must not hold up the frame.
constexpr int kMaxDatagramsPerFrame = 64;

}  // namespace

bool DiscoverySockets::SupportedOnThisPlatform() {
    return Runtime::Current().FindPort<Datagrams>() != nullptr;
}

std::int64_t DiscoverySockets::RandomLong() {
    const auto draw = [] {
        return static_cast<std::uint64_t>(
            Random::Shared().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const std::uint64_t low = draw();
    // The arithmetic is unsigned, so it wraps without undefined behaviour. A negative low draw
    // takes one from the upper half: a high draw of 1 and a low draw of -1 give 4294967295.
    return static_cast<std::int64_t>((draw() << 32) + low);
}

void DiscoverySockets::AdvertiseServer() {
    serverUdpClient = {Reopen(serverBroadcastListenPort), true};
    checkServerListenAsync = true;
}

void DiscoverySockets::StartDiscovery() {
    // The flag is copied here, so setting it after this call does not make the search listen.
    clientUdpClient = {Reopen(Datagrams::kAnyPort), checkClientListenAsync};
    // A new search may log its first failure again; within one search, the repeated broadcasts log
    // it only once.
    broadcastFailed = false;
    broadcasts = StartSequence(KeepBroadcasting());
}

void DiscoverySockets::BroadcastDiscoveryRequest() {
    if (!clientUdpClient.socket) return;
    Bytes datagram = Handshake();
    Writer writer(datagram);
    WriteRequest(writer);
    try {
        clientUdpClient.socket->Send({Endpoint::kBroadcast, serverBroadcastListenPort}, datagram);
    } catch (const NetworkError& error) {
        if (!std::exchange(broadcastFailed, true)) Log::Error("Rooms cannot be searched: {}", error.what());
    }
}

void DiscoverySockets::Shutdown() {
    serverUdpClient = {};
    clientUdpClient = {};
    broadcasts.Stop();
}

void DiscoverySockets::Update() {
    Drain(serverUdpClient, checkServerListenAsync, &DiscoverySockets::ProcessClientRequest);
    Drain(clientUdpClient, checkClientListenAsync, &DiscoverySockets::ReadReply);
}

std::unique_ptr<DatagramSocket> DiscoverySockets::Reopen(std::uint16_t port) {
    // Checked before anything is closed, so this error leaves a running search or advertisement as
    // it was. If Open throws instead, the old sockets are already gone.
    if (!SupportedOnThisPlatform()) throw NetworkError("Network discovery not supported in this platform");
    StopDiscovery();
    return Use<Datagrams>().Open(port);
}

Sequence DiscoverySockets::KeepBroadcasting() {
    while (true) {
        BroadcastDiscoveryRequest();
        co_await Seconds(ActiveDiscoveryInterval);
    }
}

void DiscoverySockets::Drain(Listener& listener, const bool& goOn,
                             void (DiscoverySockets::*handle)(Reader&, Endpoint)) {
    // A handler may call Shutdown, which empties this listener; listening is therefore read again
    // before the socket is touched. Datagrams with a wrong handshake count towards the limit too.
    for (int count = 0; listener.listening && count < kMaxDatagramsPerFrame; ++count) {
        const std::optional<Datagram> datagram = listener.socket->Receive();
        if (!datagram) return;
        // Taken by reference, so a flag cleared since the last datagram is noticed here. The
        // datagram in hand is still handled, and then the loop ends.
        listener.listening = goOn;

        Reader reader(datagram->bytes);
        const auto handshake = static_cast<std::int64_t>(reader.ReadPlain(kHandshakeBytes));
        // Fewer than eight bytes, or another handshake, means that the datagram is not ours, and
        // it is skipped without a log line.
        if (!reader.Ok() || handshake != secretHandshake) continue;
        (this->*handle)(reader, datagram->sender);
        if (!reader.Ok())
            Log::Warning("Dropped a malformed discovery datagram from {}", datagram->sender.Host());
    }
}

void DiscoverySockets::ProcessClientRequest(Reader& request, Endpoint sender) {
    // The reply opens with the handshake as well, or the searching device's Drain would skip it.
    Bytes datagram = Handshake();
    Writer reply(datagram);
    if (!Answer(request, sender, reply)) return;
    Log::Guard("Answering a room search", [&] {
        if (!reply.Ok()) throw NetworkError("a text is too long");
        serverUdpClient.socket->Send(sender, datagram);
    });
}

Bytes DiscoverySockets::Handshake() const {
    Bytes bytes;
    Writer(bytes).WritePlain(static_cast<std::uint64_t>(secretHandshake), kHandshakeBytes);
    return bytes;
}

}  // namespace frostrow::WLanKorvel
