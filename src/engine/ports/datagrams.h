#pragma once

#include <memory>
#include <optional>

#include "engine/ports/transport.h"

namespace frostrow {

struct Datagram {
    Endpoint sender;
    Bytes bytes;
};

// A UDP socket that may broadcast and never blocks. Destroying it closes it.
class DatagramSocket {
public:
    virtual ~DatagramSocket() = default;

    // Throws NetworkError when the datagram cannot leave.
    virtual void Send(Endpoint to, ByteView bytes) = 0;
    virtual std::optional<Datagram> Receive() = 0;
};

class Datagrams : public Port {
public:
    static constexpr std::uint16_t kAnyPort = 0;

    // Binds on all local addresses. Throws NetworkError when it cannot, as when the port is taken.
    virtual std::unique_ptr<DatagramSocket> Open(std::uint16_t port) = 0;
};

}  // namespace frostrow
