/*
 * Manages a session from the room to the level and back. Scene changes go through
 * ServerChangeScene, and Update watches the room slots to notice that the second player has left.
 * Ending a session also stops discovery, and the manager's object is then released from lasting
 * across scenes unless the offline scene is already active.
 */
#include "netplay/session/network_manager_korvel.h"

#include "core/events/event_dispatcher.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_discovery_korvel.h"
#include "netplay/session/ui_lobby_controller.h"

namespace frostrow::WLanKorvel {

NetworkManagerKorvel* NetworkManagerKorvel::Existing() {
    // Gives null both when there is no manager and when the current one is of another type.
    return dynamic_cast<NetworkManagerKorvel*>(Singleton());
}

std::string NetworkManagerKorvel::GetIndexByName(std::string_view sceneName) {
    const auto& scenes = Scenes::BuildList();
    const auto scene = std::ranges::find(scenes, sceneName, &SceneInfo::name);
    // The result is a path, not a number, and the comparison is exact: "level_1" does not find
    // "level_10".
    return scene == scenes.end() ? "" : scene->path;
}

void NetworkManagerKorvel::SetMinPlayer(int number) {
    minPlayers = number;
    maxConnections = number;
}

void NetworkManagerKorvel::NextLevel(std::string_view sceneName) {
    ServerChangeScene(GetIndexByName(sceneName));
}

void NetworkManagerKorvel::StartGame() {
    ServerChangeScene(gameplayScene);
    showStartButton = false;
}

void NetworkManagerKorvel::ReturnRoom() {
    for (Object* player : FindWithTag("Player")) player->Destroy();
    ServerChangeScene(roomScene);
}

void NetworkManagerKorvel::StopDiscovery() {
    // The reference may still be null before Start has looked it up.
    if (!networkDiscovery) return;
    networkDiscovery->checkServerListenAsync = false;
    networkDiscovery->StopDiscovery();
}

void NetworkManagerKorvel::EndSession() {
    Shutdown();
    StopDiscovery();
}

void NetworkManagerKorvel::Start() {
    if (!networkDiscovery) networkDiscovery = Owner().Get<NetworkDiscoveryKorvel>();
}

void NetworkManagerKorvel::Update() {
    const int slots = GetNumberRoomSlots();
    // Remembers that the room was full. Slots going 1, 2, 1 mean that a player left, while a host
    // still waiting, or a solo level, never gets past the next line.
    if (slots == kRoomSize) numberPlayer = kRoomSize;
    if (numberPlayer != kRoomSize || slots != 1) return;

    if (CheckIsSceneRoom()) {
        if (UILobbyController* lobby = UILobbyController::Existing()) lobby->ExitRoom();
        // Lowered so that the lobby is told once and not in every frame; a new guest raises it to
        // 2 again.
        numberPlayer = 1;
    } else {
        EndSession();
    }
}

bool NetworkManagerKorvel::OnRoomServerSceneLoadedForPlayer(NetworkRoomPlayer& roomPlayer,
                                                            Object& gamePlayer) {
    // Carries the room slot over to the player's object, where ChangeScore uses it to pick the
    // side of the score bar.
    if (auto* score = gamePlayer.Get<PlayerScore>()) score->index = roomPlayer.index.Get();
    return true;
}

void NetworkManagerKorvel::OnRoomClientEnter() {
    // The host enters its own room as a client too, and without this check it would stop
    // advertising at once.
    if (!ServerActive()) StopDiscovery();
}

void NetworkManagerKorvel::OnRoomServerPlayersReady() {
    Log::Info("all player Ready1");
    PostEvent(*this, EventID::AllPlayerReady);
    showStartButton = true;
}

// The manager then goes with this scene, and the offline scene's own takes over.
void NetworkManagerKorvel::ReturnIntoScene() {
    if (!offlineScene.empty() && Scenes::Active().path != offlineScene) Owner().SetLasting(false);
}

}  // namespace frostrow::WLanKorvel
