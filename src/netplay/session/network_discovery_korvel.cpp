/*
 * Defines what a room's reply holds and how it travels. On the host, ProcessRequest builds it from
 * the room manager's present state; on the searching device, Read checks it and ProcessResponse
 * adds the sender's address before raising OnServerFound.
 */
#include "netplay/session/network_discovery_korvel.h"

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow::WLanKorvel {

// The order of the fields is the wire format: Read must take them in the same order, and both
// devices must agree on it.
void ServerResponseKorvel::Write(Writer& writer) const {
    writer.Write(uri.Text());
    writer.Write(serverId);
    writer.Write(nameRoom);
    writer.Write(nameMap);
    writer.Write(indexSkin);
    writer.Write(numberPlayer);
    writer.Write(modePlay);
}

void ServerResponseKorvel::Read(Reader& reader) {
    const std::optional<Uri> address = Uri::Parse(reader.Read<std::string>());
    // A failed Require makes the reader not Ok, and ReadReply then drops the whole reply, so no
    // listener sees a half-filled one.
    if (reader.Require(address.has_value())) uri = *address;
    reader.Read(serverId);
    reader.Read(nameRoom);
    reader.Read(nameMap);
    reader.Read(indexSkin);
    reader.Read(numberPlayer);
    reader.Read(modePlay);
    // An absent name is checked as an empty one and passes.
    reader.Require(IsSoundName(nameRoom.value_or("")) && IsSoundName(nameMap.value_or("")));
    reader.Require(numberPlayer >= 0 && numberPlayer <= kRoomSize);
}

std::optional<ServerResponseKorvel> NetworkDiscoveryKorvel::ProcessRequest(const ServerRequest&, Endpoint) {
    const Transport& transport = Use<Transport>();
    const std::optional<Uri> uri = transport.ServerUri();
    if (!uri) {
        Log::Error("Transport {} does not support network discovery", transport.Name());
        // No value means that no reply is sent, so the room stays out of the other device's list.
        return std::nullopt;
    }
    const NetworkManagerKorvel& room = NetworkManagerKorvel::Instance();
    return ServerResponseKorvel{{.uri = *uri, .serverId = serverId}, nameRoom,     room.nameMap, indexSkin,
                                room.GetNumberRoomSlots(),           room.modePlay};
}

void NetworkDiscoveryKorvel::ProcessResponse(ServerResponseKorvel response, Endpoint sender) {
    response.EndPoint = sender;
    // Only the host part is replaced by the address that the reply came from; the rest of the uri
    // stays as the host sent it.
    response.uri.host = sender.Host();
    OnServerFound.Emit(response);
}

}  // namespace frostrow::WLanKorvel
