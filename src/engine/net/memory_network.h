#pragma once

#include <memory>

#include "engine/ports/datagrams.h"
#include "engine/ports/transport.h"

namespace frostrow {

// A local network inside one process, on which device N has the address 10.0.0.(N + 1). It loses
// nothing and keeps the order, until its connections go quiet. Its ports may outlive it.
class MemoryNetwork {
public:
    // What the transports have sent, without any headers.
    struct Traffic {
        std::size_t packets = 0;
        std::size_t bytes = 0;
    };

    MemoryNetwork();

    static Endpoint EndpointOf(int device, std::uint16_t port);
    std::unique_ptr<Transport> MakeTransport(int device);
    std::unique_ptr<Datagrams> MakeDatagrams(int device);

    // The one-way delay of all that is sent from now on.
    void SetDelay(double seconds);
    // Every connection that is open now carries nothing more, for good: what is on its way is lost, and
    // each end drops the other once it has heard nothing for the silence limit, as over a real network.
    // Connections made later carry as before.
    void GoQuiet();
    // Call once a frame, for all devices together.
    void Advance(double seconds);

    Traffic Sent() const;
    // Datagram sockets, and transports that listen or are connected.
    std::size_t OpenSockets() const;

private:
    struct Medium;
    class MemoryTransport;
    class MemorySocket;
    class MemoryDatagrams;

    std::shared_ptr<Medium> medium;
};

}  // namespace frostrow
