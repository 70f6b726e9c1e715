#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/base/bytes.h"
#include "engine/ports/address.h"
#include "engine/ports/port.h"

namespace frostrow {

// A socket could not be opened or used; the text says why.
class NetworkError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names one connection of a transport. Always above zero, and never given out twice.
using PeerId = int;

struct TransportEvent {
    enum class Kind { Connected, Packet, Disconnected };

    Kind kind;
    PeerId peer;
    Bytes packet = {};
};

// Carries a session's packets: whole, in order and without loss, or the connection ends.
class Transport : public Port {
public:
    static constexpr std::string_view kScheme = "frostrow";
    static constexpr std::uint16_t kDefaultPort = 7777;
    static constexpr std::size_t kMaxPacketBytes = 1 << 16;
    // How long a peer may stay silent before it is dropped.
    static constexpr std::chrono::milliseconds kSilenceLimit{8000};

    // Both end what was open before, and throw NetworkError when they cannot start. A connection
    // that nobody accepts is reported as Disconnected.
    virtual void Listen() = 0;
    virtual void Connect(const Uri& uri) = 0;
    // Ends every connection and forgets what was not received yet.
    virtual void Close() = 0;

    // Where others can join; empty unless listening.
    virtual std::optional<Uri> ServerUri() const = 0;
    virtual std::string Name() const = 0;

    virtual std::optional<TransportEvent> Receive() = 0;
    // A peer that is gone is ignored.
    virtual void Send(PeerId peer, ByteView packet) = 0;
    // Only the other side hears of it.
    virtual void Disconnect(PeerId peer) = 0;
};

}  // namespace frostrow
