#pragma once

#include <memory>
#include <optional>

#include "engine/net/codec.h"
#include "engine/ports/datagrams.h"
#include "engine/scene/component.h"

namespace frostrow::WLanKorvel {

// The sockets of discovery, and the handshake that opens each of its datagrams. A device either
// advertises or searches, never both.
class DiscoverySockets : public Component {
public:
    std::int64_t secretHandshake = 0;
    std::uint16_t serverBroadcastListenPort = 47777;
    float ActiveDiscoveryInterval = 3;
    // Each is asked after every datagram: once cleared, its side stops listening after the next one.
    bool checkServerListenAsync = false;
    bool checkClientListenAsync = false;

    static bool SupportedOnThisPlatform();
    static std::int64_t RandomLong();

    // Both throw NetworkError when they get no socket. A search hears replies only if
    // checkClientListenAsync was set before it began.
    void AdvertiseServer();
    void StartDiscovery();
    void BroadcastDiscoveryRequest();
    void StopDiscovery() { Shutdown(); }
    void Shutdown();

    void Update() override;
    void OnAppQuit() override { Shutdown(); }

protected:
    // Each works on what follows the handshake. Answer gives false when there is to be no reply.
    virtual void WriteRequest(Writer& request) = 0;
    virtual bool Answer(Reader& request, Endpoint sender, Writer& reply) = 0;
    virtual void ReadReply(Reader& reply, Endpoint sender) = 0;

private:
    struct Listener {
        std::unique_ptr<DatagramSocket> socket;
        bool listening = false;
    };

    std::unique_ptr<DatagramSocket> Reopen(std::uint16_t port);
    Sequence KeepBroadcasting();
    void Drain(Listener& listener, const bool& goOn, void (DiscoverySockets::*handle)(Reader&, Endpoint));
    void ProcessClientRequest(Reader& request, Endpoint sender);
    Bytes Handshake() const;

    Listener serverUdpClient;
    Listener clientUdpClient;
    SequenceHandle broadcasts;
    bool broadcastFailed = false;
};

// Discovery with messages of a game's own, which have `Write(Writer&) const` and `Read(Reader&)`.
template <class Request, class Response>
class NetworkDiscoveryBase : public DiscoverySockets {
protected:
    virtual Request GetRequest() = 0;
    virtual std::optional<Response> ProcessRequest(const Request& request, Endpoint sender) = 0;
    virtual void ProcessResponse(Response response, Endpoint sender) = 0;

private:
    void WriteRequest(Writer& writer) final { GetRequest().Write(writer); }

    bool Answer(Reader& reader, Endpoint sender, Writer& writer) final {
        Request request;
        request.Read(reader);
        const std::optional<Response> response = reader.Ok() ? ProcessRequest(request, sender) : std::nullopt;
        if (response) response->Write(writer);
        return response.has_value();
    }

    void ReadReply(Reader& reader, Endpoint sender) final {
        Response response;
        response.Read(reader);
        if (reader.Ok()) ProcessResponse(std::move(response), sender);
    }
};

}  // namespace frostrow::WLanKorvel
