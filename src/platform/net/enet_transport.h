#pragma once

#include <chrono>
#include <memory>

#include "engine/ports/transport.h"

namespace frostrow {

// Sessions over UDP. No socket is open outside Listen or Connect and Close.
class EnetTransport final : public Transport {
public:
    struct Settings {
        // Where Listen binds: all local addresses by default, and any free port for 0.
        Endpoint local{0, kDefaultPort};
        // How long a peer may stay silent before it is dropped, and a host before joining is given up.
        std::chrono::milliseconds silenceLimit{kSilenceLimit};
        // The same limit ends a connection that a device began here and has not finished.
        std::chrono::milliseconds connectLimit{3000};
    };

    // All that left the socket since it was opened, acknowledgements too, without the UDP and IP headers.
    struct Traffic {
        std::size_t datagrams = 0;
        std::size_t bytes = 0;
    };

    EnetTransport();
    explicit EnetTransport(Settings settings);
    ~EnetTransport() override;

    void Poll() override;
    void Listen() override;
    void Connect(const Uri& uri) override;
    void Close() override;
    std::optional<Uri> ServerUri() const override;
    std::string Name() const override { return "ENet"; }
    std::optional<TransportEvent> Receive() override;
    void Send(PeerId peer, ByteView packet) override;
    void Disconnect(PeerId peer) override;

    Traffic Sent() const;

private:
    struct Socket;

    Settings settings;
    std::unique_ptr<Socket> socket;
    PeerId lastPeer = 0;
};

}  // namespace frostrow
