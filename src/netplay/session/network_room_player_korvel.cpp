#include "netplay/session/network_room_player_korvel.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow::WLanKorvel {

NetworkRoomPlayerKorvel* NetworkRoomPlayerKorvel::InSlot(int slot) {
    const NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing();
    if (!manager) return nullptr;
    for (const Ref<NetworkRoomPlayer>& player : manager->RoomSlots()) {
        if (player->index == slot) return dynamic_cast<NetworkRoomPlayerKorvel*>(player.Get());
    }
    return nullptr;
}

int NetworkRoomPlayerKorvel::Skin() const {
    return indexSkin >= 0 && indexSkin < GameConfig::NumberSkin ? indexSkin.Get() : 0;
}

void NetworkRoomPlayerKorvel::OnClientEnterRoom() {
    if (HasAuthority()) CmdSetIndexSkin(GameData::SkinSelected(), "");
}

void NetworkRoomPlayerKorvel::OnSetIndexSkin(int newIndex, const std::string& name) {
    indexSkin = newIndex;
    namePlayer = name;
}

}  // namespace frostrow::WLanKorvel
