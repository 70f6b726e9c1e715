#pragma once

#include <optional>
#include <string>

#include "engine/scene/signal.h"
#include "netplay/session/mode_play.h"
#include "netplay/session/network_discovery_base.h"

namespace frostrow::WLanKorvel {

struct ServerRequest {
    void Write(Writer&) const {}
    void Read(Reader&) {}
};

struct ServerResponse {
    // Where the reply came from; never sent.
    Endpoint EndPoint;
    Uri uri;
    std::int64_t serverId = 0;
};

// One room, as its host describes it.
struct ServerResponseKorvel : ServerResponse {
    std::optional<std::string> nameRoom;
    std::optional<std::string> nameMap;
    // Any number: whoever shows it falls back on skin 0.
    int indexSkin = 1;
    int numberPlayer = 0;
    ModePlay modePlay = ModePlay::NoMode;

    void Write(Writer& writer) const;
    void Read(Reader& reader);
};

using ServerFoundEvent = Signal<const ServerResponseKorvel&>;

class NetworkDiscoveryKorvel final : public NetworkDiscoveryBase<ServerRequest, ServerResponseKorvel> {
public:
    // Raised for every sound reply, with the address that it came from as the host of its `uri`.
    ServerFoundEvent OnServerFound;
    std::string nameRoom = "No Name";
    int indexSkin = 1;

    std::int64_t ServerId() const { return serverId; }

    void Start() override { serverId = RandomLong(); }

private:
    ServerRequest GetRequest() override { return {}; }
    std::optional<ServerResponseKorvel> ProcessRequest(const ServerRequest& request,
                                                       Endpoint sender) override;
    void ProcessResponse(ServerResponseKorvel response, Endpoint sender) override;

    std::int64_t serverId = 0;
};

}  // namespace frostrow::WLanKorvel
