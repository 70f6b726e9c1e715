/*
 * Sets up the object that runs network sessions and the room player's template.
 * BuildSessionManager puts the manager, the discovery and its front end on one object and links
 * them, so that a found server travels from the discovery's signal to the front end. The same
 * discovery is given to both others, so they act on one state.
 */
#include "scenes/session/session_manager.h"

#include "core/data/game_config.h"
#include "engine/ports/settings.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "scenes/session/room_scene.h"

namespace frostrow {

using namespace WLanKorvel;

NetworkManagerKorvel& BuildSessionManager() {
    Object& object = Object::Create("NetworkManager");
    auto& manager = object.Add<NetworkManagerKorvel>();
    manager.offlineScene = NetworkManagerKorvel::GetIndexByName("Menu");
    manager.roomScene = NetworkManagerKorvel::GetIndexByName(kRoomScene);
    manager.roomPlayerTemplate = kRoomPlayerResource;
    manager.playerTemplate = kPlayerResource;

    auto& discovery = object.Add<NetworkDiscoveryKorvel>();
    discovery.secretHandshake = Use<Settings>().Number("network.discovery_handshake");
    manager.networkDiscovery = discovery;

    auto& hud = object.Add<NetworkDiscoveryHUDKorvel>();
    hud.networkDiscovery = discovery;
    // Skins are named by their numbers as text, from "0" up, so the index in the list equals the
    // skin's number.
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin) hud.listImgSkin.push_back(std::to_string(skin));
    discovery.OnServerFound.Connect(
        hud, [&hud](const ServerResponseKorvel& info) { hud.OnDiscoveredServer(info); });
    return manager;
}

void FurnishRoomPlayer(Object& object) {
    object.tag = "ItemRoom";
    // Hands over the function itself, so the card is furnished only when the room player makes
    // one.
    object.Add<NetworkRoomPlayerKorvel>().slotRoomPrefat = FurnishSlotRoom;
}

}  // namespace frostrow
