/*
 * Keeps one player's score as a plain number on each device and passes it to the score bar. Start
 * fills in that player's name and skin from the room player in the matching slot.
 */
#include "netplay/level/player_score.h"

#include <limits>

#include "core/data/game_data.h"
#include "netplay/hud/versus_panels.h"
#include "netplay/session/network_room_player_korvel.h"

namespace frostrow::WLanKorvel {

void PlayerScore::ChangeScore(int amount) {
    ChangeScoreLevel(amount);
    WLanPlayManager& bar = WLanPlayManager::Instance();
    if (index == 0) bar.SetScorePlayer1(score);
    if (index == 1) bar.SetScorePlayer2(score);
}

void PlayerScore::ChangeScoreLevel(int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so a score at the largest int stays there when
    // more is added instead of overflowing.
    score = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{score} + amount, Limits::min(), Limits::max()));
}

// The slot follows from two flags: on the host's device its own player gives true and true, so 0,
// and the guest's gives false and true, so 1. On the guest's device its own player gives true and
// false, so 1, and the host's gives false twice, so 0.
void PlayerScore::Start() {
    if (!GameData::PlayModeBigMap()) return;
    // The host's player is in slot 0 on both devices.
    const int slot = IsLocalPlayer() == IsServer() ? 0 : 1;
    const NetworkRoomPlayerKorvel* roomPlayer = NetworkRoomPlayerKorvel::InSlot(slot);
    if (!roomPlayer) return;

    WLanPlayManager& bar = WLanPlayManager::Instance();
    const std::string& name = roomPlayer->namePlayer;
    if (slot == 0) {
        bar.SetDefaultPlayer1(name.empty() ? "Player1" : name, roomPlayer->indexSkin);
    } else {
        bar.SetDefaultPlayer2(name.empty() ? "Player2" : name, roomPlayer->indexSkin);
    }
    indexSkinPlayer = roomPlayer->indexSkin.Get();
}

}  // namespace frostrow::WLanKorvel
