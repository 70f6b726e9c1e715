/*
 * Keeps one player's entry in a two-place room, and through it the lobbies of both devices, in
 * step. The owner sends its skin and name up with CmdSetIndexSkin; they land in synced fields, and
 * a changed skin rebuilds the lobby card. The host's choices of mode, map name and scene go out as
 * Rpcs on the player in slot 0, whose handlers write them to NetworkManagerKorvel, to the lobby if
 * there is one, or to both. A scene must have been chosen that way before RpcActiveFadeBefore,
 * since the server then loads gameplayScene.
 */
#include "netplay/session/network_room_player_korvel.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/ui/fade_mgr.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/ui_lobby_controller.h"
#include "services/online/account_manager.h"

namespace frostrow::WLanKorvel {

NetworkRoomPlayerKorvel* NetworkRoomPlayerKorvel::InSlot(int slot) {
    const NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing();
    if (!manager) return nullptr;
    for (const Ref<NetworkRoomPlayer>& player : manager->RoomSlots()) {
        // The first player with this index ends the search, so one of another class gives null.
        if (player->index == slot) return dynamic_cast<NetworkRoomPlayerKorvel*>(player.Get());
    }
    return nullptr;
}

NetworkRoomPlayerKorvel* NetworkRoomPlayerKorvel::Mine() {
    const NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing();
    if (!manager) return nullptr;
    for (const Ref<NetworkRoomPlayer>& player : manager->RoomSlots()) {
        if (player->HasAuthority()) return dynamic_cast<NetworkRoomPlayerKorvel*>(player.Get());
    }
    return nullptr;
}

int NetworkRoomPlayerKorvel::Skin() const {
    // With five skins, 4 stays 4, while 5 and -1 both give 0. The synced value itself is left as
    // it is.
    return indexSkin >= 0 && indexSkin < GameConfig::NumberSkin ? indexSkin.Get() : 0;
}

bool NetworkRoomPlayerKorvel::IsPlayableScene(const std::string& path) {
    return NetworkManager::IsScenePath(path) && ModeOfScene(path) != ModePlay::NoMode;
}

void NetworkRoomPlayerKorvel::OnClientEnterRoom() {
    if (HasAuthority()) {
        const bool named = FacebookAndPlayFabManager::IsLoggedOnPlayFab();
        CmdSetIndexSkin(GameData::SkinSelected(),
                        named ? FacebookAndPlayFabManager::Instance().FacebookUserName() : std::string());
    }
    changeUI();

    // A guest who joins after the host chose learns the choice as it is now.
    const NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    NetworkRoomPlayerKorvel* host = InSlot(0);
    const UILobbyController* lobby = UILobbyController::Existing();
    // Only the server passes the choice on, and only for a player outside slot 0. The Rpcs go
    // through the host's player, the same way as when the host first chose.
    if (!IsServer() || index == 0 || !host || !lobby || lobby->modePlay == ModePlay::NoMode) return;
    host->RpcViewModePlay(lobby->modePlay);
    // A mode can be chosen before any map, and then there is no name or path to send yet.
    if (!manager.gameplayScene.empty()) {
        host->RpcChangeNameMap(lobby->nameMap->Text());
        host->RpcScenePlay(manager.gameplayScene);
    }
}

void NetworkRoomPlayerKorvel::changeUI() {
    UILobbyController* lobby = UILobbyController::Existing();
    if (!lobby || !NetworkManagerKorvel::Instance().CheckIsSceneRoom()) return;
    // Without this, each change of skin would leave one more card in the lobby.
    if (_slotRoomCreate) _slotRoomCreate->Owner().Destroy();
    Object& card = Object::Instantiate(slotRoomPrefat, {}, lobby->parentSlotItemRoom.Get());
    card.SetScale(1);
    _slotRoomCreate = card.Get<SlotRoom>();
    _slotRoomCreate->changeUI(Skin(), IsLocalPlayer(), IsServer(), index, HasAuthority());

    if (index == 0) {
        // Only the host owns that player, so only the host's word counts.
        if (HasAuthority()) CmdChangeReadyState(true);
    } else {
        // The new card starts with its ready mark off outside slot 0, so the flag is cleared to
        // match.
        readyToBegin.SetLocally(false);
    }
}

void NetworkRoomPlayerKorvel::Update() {
    if (IsServer() && index == 0 && !readyToBegin) readyToBegin.SetLocally(true);
}

void NetworkRoomPlayerKorvel::OnDestroy() {
    // The card hangs under the lobby's parent object, not under this player, so it has to be
    // destroyed by hand.
    if (_slotRoomCreate) _slotRoomCreate->Owner().Destroy();
    NetworkRoomPlayer::OnDestroy();
}

void NetworkRoomPlayerKorvel::OnSetIndexSkin(int newIndex, const std::string& name) {
    // This assignment is what redraws the card, through SetSkinIndexCallback; the callback for the
    // name does nothing.
    indexSkin = newIndex;
    namePlayer = name;
}

void NetworkRoomPlayerKorvel::OnViewModePlay(ModePlay mode) {
    ApplyModePlay(mode);
    // The manager keeps the mode even when no lobby exists, and ShowButton reads it from there
    // later.
    NetworkManagerKorvel::Instance().modePlay = mode;
    if (UILobbyController* lobby = UILobbyController::Existing()) lobby->ViewModePlay(mode, IsServer());
}

void NetworkRoomPlayerKorvel::OnChangeNameMap(const std::string& map) {
    if (UILobbyController* lobby = UILobbyController::Existing()) lobby->RpcChangeNameMap(map);
}

void NetworkRoomPlayerKorvel::OnScenePlay(const std::string& path) {
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    // The path must be one that Scenes::Find knows, as its result is dereferenced just below.
    manager.gameplayScene = path;
    // So that the guest's lobby, built anew, shows the same choice.
    manager.nameMap = Scenes::Find(path)->name;
}

void NetworkRoomPlayerKorvel::OnCheckReadly(bool check) {
    if (_slotRoomCreate) _slotRoomCreate->checkReadly->SetActive(check);
}

void NetworkRoomPlayerKorvel::OnActiveFadeBefore() {
    // Each device that gets the Rpc fades, but only the server changes the scene, and only once
    // the fade calls back.
    FadeMgr::Instance().FadeBefore(Bind([] {
        if (!IsServer()) return;
        NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
        manager.showStartButton = false;
        manager.ServerChangeScene(manager.gameplayScene);
    }));
}

}  // namespace frostrow::WLanKorvel
