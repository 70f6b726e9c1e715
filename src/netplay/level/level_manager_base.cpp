/*
 * Holds what both kinds of networked level share: the player list, the spread of scores and ice
 * rows to the devices, and the ways out to the room or home. A score that arrives is matched to a
 * player by index and handed to the derived class's CreditPlayer. GoRoom only posts the wish to
 * leave, while LeaveForRoom does the fade and the return.
 */
#include "netplay/level/level_manager_base.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/path/path_graph.h"
#include "engine/ui/button.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_manager_korvel.h"
#include "play/rules/ice_rows.h"

namespace frostrow::WLanKorvel {

void LevelManagerBase::Awake() { Announce(*this); }

void LevelManagerBase::OnEnable() { Listen(*this, EventID::AddPlayer, &LevelManagerBase::GetPlayer); }

void LevelManagerBase::GetPlayer() {
    const auto players = FindAll<CharacterMovementWLan>();
    // Replaces the whole list, so repeated AddPlayer events leave no duplicates.
    playerList.assign(players.begin(), players.end());
}

void LevelManagerBase::SetCheckEndFruit() {
    if (IsServer()) RpcSetCheckEndFruit();
}

void LevelManagerBase::Revive() {
    PostEvent(*this, EventID::ReviveWLan);
    UIManager::Instance().ShowDefaultPage();
}

void LevelManagerBase::Achievement(int id, int value) { Achievements::AddProgress(id, value); }

void LevelManagerBase::SetButtonPause(Button& btnReturnRoom, bool checkViewBtn) {
    // With checkViewBtn false the guest's button is hidden; VictoryPanelWLan passes true to show
    // it on both devices.
    btnReturnRoom.Owner().SetActive(checkViewBtn || IsServer());
}

void LevelManagerBase::GoRoom() {
    PlaySound("button");
    PostEvent(*this, EventID::ReturnRoom, false);
}

void LevelManagerBase::LeaveForRoom() {
    // The exchange yields the old value: the first call goes on, and later ones stop here instead
    // of starting a second fade.
    if (std::exchange(leavingForRoom, true)) return;
    FadeMgr::Instance().Fade(Bind([] { NetworkManagerKorvel::Instance().ReturnRoom(); }));
}

bool LevelManagerBase::IsSoundScore(int amount, int playerIndex) {
    return amount >= 0 && playerIndex >= 0 && playerIndex < kRoomSize;
}

// The direction has no say; the starting cell alone decides.
bool LevelManagerBase::IsRowStart(float x, float y, DirectionIce /*direction*/) { return IsMazeCell(x, y); }

void LevelManagerBase::OnAddScore(int amount, int playerIndex) {
    // A character that came in after the last refresh would miss its score.
    const int players = GameData::CheckPlayMode1Player() ? 1 : kRoomSize;
    if (std::ssize(playerList) < players) GetPlayer();
    for (const Ref<CharacterMovementWLan>& player : playerList) {
        PlayerScore* score = player ? player->Owner().Get<PlayerScore>() : nullptr;
        // An index that no listed player has credits nobody.
        if (score && score->index == playerIndex) CreditPlayer(*score, amount);
    }
}

void LevelManagerBase::OnCreateIce(float x, float y, DirectionIce direction) {
    rows->Build({x, y}, direction);
}

void LevelManagerBase::OnDestroyIce(float x, float y, DirectionIce direction) {
    rows->Break({x, y}, direction);
}

bool IsMazeCell(float x, float y) {
    // The point must equal the centre exactly, so another point of the same cell is refused. The
    // area is tested first, and CentreOf is asked only about points inside it.
    return NetworkBehaviour::InPlayArea(x, y) && PathGraph::CentreOf({x, y}) == Vec2{x, y};
}

bool IsStarId(int id) { return id >= 0 && id < std::ssize(StarRecord{}.stars); }

void LeaveForHome() {
    FadeMgr::Instance().FadeBefore([] {
        // The other device may have ended the session in the meantime.
        if (NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing()) manager->EndSession();
        // Queued from within the first step, so the flag that LevelManagerOfLevel::GoHome cleared
        // is set only after the session's end.
        FadeMgr::Instance().FadeLater([] { UserLocalData::CheckShowStarMenu.Set(true); });
    });
}

}  // namespace frostrow::WLanKorvel
