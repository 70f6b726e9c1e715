/*
 * Draws the lobby of a room and turns the clicks of host and guest into network calls.
 * SlotRoom::changeUI places a player's card and, for this device's own player, calls ShowButton,
 * which sets up the buttons for a host or a guest. The host picks a mode with ChangeMode and a
 * scene with ChangeNameScene; both go out as Rpcs on the player in slot 0 and come back through
 * ViewModePlay and RpcChangeNameMap. NetworkManagerKorvel holds the same choice, so that a lobby
 * built anew can show it. StartGame goes ahead only when scene and mode agree.
 */
#include "netplay/session/ui_lobby_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "engine/scene/log.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "play/level/after_level.h"

namespace frostrow::WLanKorvel {
namespace {

NetworkManagerKorvel& Manager() { return NetworkManagerKorvel::Instance(); }

void SetCaption(const Button& button, const std::string& term) {
    // The button needs at least one label; the first one found is taken as its caption.
    button.Owner().GetAll<Label>().at(0)->SetTerm(term);
}

}  // namespace

void SlotRoom::changeUI(int indexSkin, bool isLocalPlayer, bool isServer, int slot, bool hasAuthority) {
    index = slot;
    for (std::size_t skin = 0; skin < listSkin.size(); ++skin) {
        // Shows one figure and hides the rest: with three skins and index 1, only the second is
        // on. An index outside the list hides them all.
        listSkin[skin]->SetActive(static_cast<int>(skin) == indexSkin);
    }
    // The lobby's buttons serve this device, so the other player's card leaves them alone. Each
    // rebuild of the own card runs ShowButton again.
    if (isLocalPlayer) {
        UILobbyController& lobby = UILobbyController::Instance();
        lobby.ShowButton(isServer);
        lobby.btnSelectMode->OnClick("UILobbyController.btnSelectMode", lobby, [&lobby] {
            if (NetworkBehaviour::IsServer()) lobby.selectModePanel->SetActive(true);
        });
    }
    SetItemRoom(isServer, slot, hasAuthority);
}

void SlotRoom::SetItemRoom(bool isServer, int slot, bool hasAuthority) {
    const UILobbyController& lobby = UILobbyController::Instance();
    // Gives both devices the same layout. On the host, its own card has authority and takes the
    // host's place, and the guest's card takes the other. On the guest, its own card has authority
    // but the device is no server, so it takes the guest's place, and the host's card, without
    // authority, the host's.
    const bool hostSlot = isServer ? hasAuthority : !hasAuthority;
    PlayerSlot& place = hostSlot ? *lobby.slotServer : *lobby.slotClient;
    Owner().SetParent(lobby.parentSlotItemRoom.Get());
    // Set after the new parent, because a local position is measured from the parent.
    Owner().SetLocalPosition(place.Owner().LocalPosition());
    Owner().SetScale(1);
    // Hides the placeholder that the card now covers; ChangeUIClientExitRoom brings the guest's
    // back.
    place.SetPlayerInRoom();
    checkServer->SetActive(slot == 0);
    // The host counts as ready from the start. The guest's mark comes on later, through
    // OnCheckReadly.
    checkReadly->SetActive(slot == 0);
}

void MapInfo::Start() { mapNameTMP->SetText(NetworkDiscoveryHUDKorvel::ShownMapName(mapName)); }

void MapInfo::OnClickMap() {
    PlaySound("button");
    // An entry without a scene name makes the sound but chooses nothing.
    if (!buidIndex.empty()) UILobbyController::Instance().ChangeNameScene(buidIndex, mapName);
}

std::string UILobbyController::GetIndexByName(const std::string& name) {
    // Scene names are unique, so the first match is the only one; and no name stands for the boot scene.
    return NetworkManagerKorvel::GetIndexByName(name);
}

void UILobbyController::Awake() { SceneSingleton::Awake(); }

void UILobbyController::OnEnable() {
    IDRoom->SetText("ID: " + NetworkDiscoveryHUDKorvel::Instance().IDRoom);
    Listen(*this, EventID::AllPlayerReady, [this] {
        // The host is kept ready at all times, so everyone can be ready while it is alone; the
        // button then stays off.
        if (Manager().GetNumberRoomSlots() != 1) btnStartGame->SetInteractable(true);
    });
    // The lobby starts without a choice; ShowButton restores the one that the manager remembers.
    modePlay = ModePlay::NoMode;
    selectModeTxt->SetActive(true);
    imgSelectMode->Owner().SetActive(false);
    btnChange->Owner().SetActive(false);
    btnStartGame->SetInteractable(false);
}

void UILobbyController::Start() {
    details = OrvoAnalytic::ProgressDetails();
    if (GameData::CheckPlayModeLevel()) SetCaption(*btnChange, "lobby.change_level");
    if (GameData::PlayModeBigMap()) SetCaption(*btnChange, "lobby.change_map");
}

void UILobbyController::Update() {
    // One player left but several cards means that the guest's card outlived its player. The
    // host's card has index 0 and stays.
    if (Manager().GetNumberRoomSlots() != 1 || parentSlotItemRoom->Children().size() <= 1) return;
    for (Object* card : parentSlotItemRoom->Children()) {
        const SlotRoom* slot = card->Get<SlotRoom>();
        if (slot && slot->index == 1) card->Destroy();
    }
}

// Comparing the modes catches a change of mind: if the host picks a level and then switches to
// secret maps, gameplayScene still holds the level, and StartGame shows the warning instead of
// loading it.
bool UILobbyController::HasChoice() const {
    const std::string& scene = Manager().gameplayScene;
    return modePlay != ModePlay::NoMode && NetworkManager::IsScenePath(scene) &&
           ModeOfScene(scene) == modePlay;
}

void UILobbyController::StartGame() {
    OrvoAnalytic::i_buttonClick(ChannelID::PvPPopup, ButtonID::PlayLevel, details);
    PlaySound("button");
    if (!HasChoice()) {
        warningPanel->SetActive(true);
        return;
    }
    for (Object* item : FindWithTag("ItemRoom")) {
        auto* player = item->Get<NetworkRoomPlayerKorvel>();
        // Starting goes through the host's player so that both screens fade; the server changes
        // the scene from the fade's callback.
        if (player && player->index == 0) player->RpcActiveFadeBefore();
    }
    // Another click during the fade would send the Rpc again.
    btnStartGame->SetInteractable(false);
}

void UILobbyController::ReadyGame() {
    PlaySound("button");
    NetworkRoomPlayerKorvel* mine = NetworkRoomPlayerKorvel::Mine();
    if (!mine) return;
    // Two separate things: the first tells the room that this player is ready, the second has the
    // server relay RpcCheckReadly, which lights the mark on the card.
    mine->CmdChangeReadyState(true);
    mine->CmdCheckReadly(true);
    btnRealdy->SetInteractable(false);
}

void UILobbyController::ChangeMode(int mode) {
    if (mode == -1) return;
    EditModePlayer(mode);
    // Kept here as well, so the choice is remembered even when there is no player in slot 0 to
    // send it.
    Manager().modePlay = modePlay;
    if (NetworkRoomPlayerKorvel* host = NetworkRoomPlayerKorvel::InSlot(0)) host->RpcViewModePlay(modePlay);
}

void UILobbyController::ChangeMapOrLevel() {
    GameData::CheckPlayModeLevel() ? OnClickChangeLevel() : OnClickChangeMap();
}

void UILobbyController::OnClickChangeMap() {
    changeMap->SetActive(true);
    changeLevel->SetActive(false);
}

void UILobbyController::OnClickChangeLevel() {
    changeLevel->SetActive(true);
    changeMap->SetActive(false);
}

void UILobbyController::ChangeNameScene(const std::string& nameReal, const std::string& name) {
    const std::string path = GetIndexByName(nameReal);
    NetworkRoomPlayerKorvel* host = NetworkRoomPlayerKorvel::InSlot(0);
    // Checked before anything is sent, so a failed choice leaves the earlier one in place on both
    // devices.
    if (path.empty() || !host) {
        Log::Warning("There is no scene {} to play", nameReal);
        return;
    }
    host->RpcChangeNameMap(name);
    // The manager gets the scene's real name, not the label, because ShowButton looks the scene up
    // by it.
    Manager().nameMap = nameReal;
    host->RpcScenePlay(path);
}

void UILobbyController::ExitRoom() {
    ChangeUIClientExitRoom();
    // Readiness ends with the guest, so the start button waits for the next AllPlayerReady. Update
    // removes the card left behind.
    Manager().allPlayersReady = false;
    btnStartGame->SetInteractable(false);
}

void UILobbyController::ChangeUIClientExitRoom() { slotClient->SetClinetExitRoom(); }

void UILobbyController::ShowButton(bool checkIsServer) {
    NetworkManagerKorvel& manager = Manager();
    if (!checkIsServer) {
        btnLeave->OnClick("UILobbyController.btnLeave", *this, [this] { LeaveAsGuest(); });
        btnRealdy->Owner().SetActive(true);
        btnStartGame->Owner().SetActive(false);
        // Only the host chooses.
        btnSelectMode->Owner().SetActive(false);
        // The guest reads what JoinClick or the host's Rpcs left in the manager. ChangeModeClient
        // then decides whether the map name is visible at all.
        ChangeNameMap(NetworkDiscoveryHUDKorvel::EditNameLevelView(manager.nameMap));
        ChangeModeClient(manager.modePlay);
        return;
    }

    btnLeave->OnClick("UILobbyController.btnLeave", *this, [this] { LeaveAsHost(); });
    btnRealdy->Owner().SetActive(false);
    btnSelectMode->Owner().SetActive(true);
    btnStartGame->Owner().SetActive(true);
    // Off until AllPlayerReady arrives, even when the choice below is restored.
    btnStartGame->SetInteractable(false);
    if (manager.nameMap.empty() || manager.modePlay == ModePlay::NoMode) return;

    // Back from a game: the room keeps what it played.
    ChangeNameMap(NetworkDiscoveryHUDKorvel::EditNameLevelView(manager.nameMap));
    const std::string path = GetIndexByName(manager.nameMap);
    // HasChoice needs the path, and the Rpc gives it to the guest too. A name without a scene
    // leaves gameplayScene as it was.
    if (!path.empty()) {
        manager.gameplayScene = path;
        if (NetworkRoomPlayerKorvel* host = NetworkRoomPlayerKorvel::InSlot(0)) host->RpcScenePlay(path);
    }
    ChangeModeClient(manager.modePlay);
    // Has to follow ChangeModeClient, which hides this button for every mode.
    btnChange->Owner().SetActive(true);
}

// Shows a remembered mode, and hides the change button whoever calls; ViewModePlay, which handles
// a fresh choice, shows it to the host. NoMode alters only what is seen and leaves modePlay alone.
void UILobbyController::ChangeModeClient(ModePlay mode) {
    if (mode == ModePlay::NoMode) {
        selectModeTxt->SetActive(true);
        imgSelectMode->Owner().SetActive(false);
    } else {
        selectModeTxt->SetActive(false);
        imgSelectMode->Owner().SetActive(true);
        // The first picture is for secret maps, the second for any other mode.
        imgSelectMode->picture = imgMode[mode == ModePlay::SecretMap ? 0 : 1];
        modePlay = mode;
        ApplyModePlay(mode);
        SetChangeButton(mode);
    }
    nameMap->Owner().SetActive(mode != ModePlay::NoMode);
    btnChange->Owner().SetActive(false);
}

void UILobbyController::ViewModePlay(ModePlay mode, bool isServer) {
    if (mode == ModePlay::NoMode) {
        selectModeTxt->SetActive(true);
        imgSelectMode->Owner().SetActive(false);
    } else {
        modePlay = mode;
        ApplyModePlay(mode);
        selectModeTxt->SetActive(false);
        imgSelectMode->Owner().SetActive(true);
        imgSelectMode->picture = imgMode[mode == ModePlay::SecretMap ? 0 : 1];
        SetChangeButton(mode);
    }
    nameMap->Owner().SetActive(mode != ModePlay::NoMode);
    // The guest sees the mode and the map name but gets no button to change them.
    btnChange->Owner().SetActive(mode != ModePlay::NoMode && isServer);
}

void UILobbyController::SetChangeButton(ModePlay mode) {
    const bool level = mode == ModePlay::LevelMap;
    SetCaption(*btnChange, level ? "lobby.change_level" : "lobby.change_map");
    // The handler keeps the mode that it was made for, while ChangeMapOrLevel asks the saved play
    // mode at the time of the click.
    btnChange->OnClick("UILobbyController.ChangeMapOrLevel", *this,
                       [this, level] { level ? OnClickChangeLevel() : OnClickChangeMap(); });
}

void UILobbyController::ChangeNameMap(const std::string& name) {
    nameMap->SetText(NetworkDiscoveryHUDKorvel::ShownMapName(name));
}

void UILobbyController::LeaveAsHost() {
    Static<AfterLevel>().isFirstPlay = true;
    OrvoAnalytic::i_buttonClick(ChannelID::PvPPopup, ButtonID::LeaveRoom, details);
    UserLocalData::CheckShowStarMenu.Set(false);
    // The callbacks capture nothing of this lobby, so they can still run once the end of the
    // session has taken it away. The star menu flag stays off from before the first fade until the
    // second one calls back.
    FadeMgr::Instance().FadeBefore([] {
        NetworkManagerKorvel::Instance().EndSession();
        FadeMgr::Instance().FadeLater([] { UserLocalData::CheckShowStarMenu.Set(true); });
    });
}

// Follows the same steps as LeaveAsHost, but calls Shutdown where the host calls EndSession.
void UILobbyController::LeaveAsGuest() {
    UserLocalData::CheckShowStarMenu.Set(false);
    FadeMgr::Instance().FadeBefore([] {
        NetworkManagerKorvel::Instance().Shutdown();
        FadeMgr::Instance().FadeLater([] { UserLocalData::CheckShowStarMenu.Set(true); });
    });
}

Sequence UILobbyController::DisabelBtnPlay() {
    co_await Until([] { return Manager().allPlayersReady && Manager().showStartButton; });
    btnStartGame->SetInteractable(true);
}

}  // namespace frostrow::WLanKorvel
