#pragma once

#include <string_view>

#include "netplay/session/network_manager_korvel.h"

namespace frostrow {

inline constexpr std::string_view kRoomScene = "Room";
// The resources that a session makes for each device: in the room, and in a level.
inline constexpr std::string_view kRoomPlayerResource = "RoomPlayer";
inline constexpr std::string_view kPlayerResource = "Player";

// Puts the room manager, the discovery and its front end into the scene that sessions start from.
WLanKorvel::NetworkManagerKorvel& BuildSessionManager();

void FurnishRoomPlayer(Object& object);

}  // namespace frostrow
