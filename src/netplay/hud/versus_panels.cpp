/*
 * Fills the versus score bar, runs the revive countdown and lays out the result of a versus game.
 * The result is worked out from the host's side, index 0, out of the PlayerScore of each listed
 * player; poses and lights follow from it, and only the title is turned round for the guest. The
 * countdown is a sequence that shares checkPanel with StopCount, which is how a closed page or an
 * earlier revive ends it.
 */
#include "netplay/hud/versus_panels.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/utf8.h"
#include "engine/net/network_behaviour.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/hud/result_panels.h"
#include "netplay/level/level_manager_of_level.h"
#include "netplay/level/level_manager_wlan.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_discovery_hud_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr int kReviveSeconds = 5;
constexpr std::size_t kLongestResultName = 12;

// Pads with zeros to four digits: 75 gives "0075", while 12345 stays whole.
std::string ScoreText(int score) { return fmt::format("{:04}", score); }

const std::string& SkinOf(int indexSkin) {
    return NetworkDiscoveryHUDKorvel::Instance().SkinPicture(indexSkin);
}

std::string ResultName(int index) {
    const NetworkRoomPlayerKorvel* roomPlayer = NetworkRoomPlayerKorvel::InSlot(index);
    if (!roomPlayer || roomPlayer->namePlayer.Get().empty()) return fmt::format("Player{}", index + 1);
    const std::string& name = roomPlayer->namePlayer;
    return Utf8::Shorten(name, kLongestResultName, kLongestResultName);
}

}  // namespace

std::string WLanPlayManager::ShortName(const std::string& name, std::size_t longest) {
    constexpr std::size_t kEllipsisRoom = 4;
    // The limit is unsigned: without this test a limit of 3 would wrap round in 3 - 4 to a huge
    // length. The default of 14 passes on 14 and 10.
    if (longest < kEllipsisRoom) return name;
    return Utf8::Shorten(name, longest, longest - kEllipsisRoom);
}

void WLanPlayManager::SetDefaultPlayer1(const std::string& _name, int _indexSkin) {
    SetDefaultPlayer(*namePlayer1, *scorePlayer1, *avatarPlayer1, _name, _indexSkin);
}

void WLanPlayManager::SetDefaultPlayer2(const std::string& _name, int _indexSkin) {
    SetDefaultPlayer(*namePlayer2, *scorePlayer2, *avatarPlayer2, _name, _indexSkin);
}

void WLanPlayManager::SetDefaultPlayer(Label& name, Label& score, Rig& avatar, const std::string& _name,
                                       int _indexSkin) const {
    name.SetText(ShortName(_name, numberNamePlayerSub));
    avatar.SetSkin(SkinOf(_indexSkin));
    score.SetParameter("VALUE", "0000");
}

void WLanPlayManager::SetScorePlayer1(int _number) {
    scorePlayer1->SetParameter("VALUE", ScoreText(_number));
}

void WLanPlayManager::SetScorePlayer2(int _number) {
    scorePlayer2->SetParameter("VALUE", ScoreText(_number));
}

void RevivePanelWLan::OnEnable() {
    // Set again at each opening, since OnDisable cleared it, and before the sequence starts, which
    // gives up when it finds it false.
    checkPanel = true;
    ShowRevivePrice(*coibReveive, *btnRevive);
    timeLine = kReviveSeconds;
    timeLineText->SetNumber(timeLine);
    // A revive for coins or a video, while the page is still on its way out.
    Listen(*this, EventID::ReviveWLan, [this] { StopCount(); });
    StartSequence(SetTimeLine());
}

Sequence RevivePanelWLan::SetTimeLine() {
    // From 5 the label goes through 4, 3, 2, 1 and 0, one second apart, and the revive comes as
    // soon as 0 is shown.
    while (timeLine > 0) {
        co_await Seconds(1);
        // Tested after the wait, because the page may have closed or a revive come during that
        // second. Leaving here also skips the revive below.
        if (!checkPanel) co_return;
        timeLineText->SetNumber(--timeLine);
    }
    // LevelManagerOfLevel::Instance throws outside a campaign level, so the mode is asked first.
    if (GameData::CheckPlayModeLevel()) {
        LevelManagerOfLevel::Instance().Revive();
    } else {
        LevelManagerWLan::Instance().Revive();
    }
}

void VictoryPanelWLan::SetData() {
    for (const Ref<CharacterMovementWLan>& player : LevelManagerWLan::Instance().playerList) {
        // A character that is gone, or one without a PlayerScore, is passed over, and its side
        // keeps no score reference.
        PlayerScore* score = player ? player->Owner().Get<PlayerScore>() : nullptr;
        if (!score) continue;
        if (score->index == 0) {
            namePlayer1->SetText(ResultName(0));
            scorePlayer1->SetParameter("VALUE", ScoreText(score->score));
            player1 = *score;
        } else {
            namePlay2->SetText(ResultName(1));
            scorePlayer2->SetParameter("VALUE", ScoreText(score->score));
            player2 = *score;
        }
        // Nothing touches the players any more.
        player->collider->SetEnabled(false);
    }

    // A side whose player has gone counts 0.
    const int host = player1 ? player1->score : 0;
    const int guest = player2 ? player2->score : 0;
    // Judged for the host: 40 against 55 gives "cry" here and "win" for the guest below. Equal
    // scores give both sides "equal".
    const std::string result = host < guest ? "cry" : host > guest ? "win" : "equal";
    const std::string other = result == "equal" ? result : result == "win" ? "cry" : "win";
    SetSkinPlayer(listSkinPlayer1, player1 ? player1->indexSkinPlayer.Get() : 0, result);
    SetSkinPlayer(listSkinPlayer2, player2 ? player2->indexSkinPlayer.Get() : 0, other);
    // The winner's side is lit, and after a draw both are.
    light1->SetActive(result != "cry");
    light2->SetActive(result != "win");
    SetTitleWinLost(result);
    LevelManagerBase::SetButtonPause(*btnGoRoom, true);
}

void VictoryPanelWLan::SetSkinPlayer(const std::vector<Ref<Rig>>& listSkinPlayer, int indexSkin,
                                     const std::string& win) {
    // Tested while still signed, as a negative index would turn into a huge one in the cast. With
    // four figures, -1 and 7 both show figure 0.
    const bool listed = indexSkin >= 0 && indexSkin < std::ssize(listSkinPlayer);
    const std::size_t shown = listed ? static_cast<std::size_t>(indexSkin) : 0;
    for (std::size_t skin = 0; skin < listSkinPlayer.size(); ++skin) {
        listSkinPlayer[skin]->Owner().SetActive(skin == shown);
    }
    // The loop above does nothing with an empty list, but shown is still 0 and would read past the
    // end below.
    if (listSkinPlayer.empty()) return;
    // "win" and "cry" are pose names themselves; only the draw needs another.
    const std::string pose = win == "equal" ? "idle_xuong" : win;
    listSkinPlayer[shown]->PlayUnlessCurrent(pose, Loop::Yes, 1);
}

void VictoryPanelWLan::SetTitleWinLost(const std::string& checkWinPlayer1) {
    const bool host = NetworkBehaviour::IsServer();
    if (checkWinPlayer1 == "equal") {
        titleVictory->SetTerm("EQUAL");
    } else {
        // Both devices get the host's result. On "win" the host reads VICTORY and the guest LOSE;
        // on "cry" both tests turn over.
        titleVictory->SetTerm((checkWinPlayer1 == "win") == host ? "VICTORY" : "LOSE");
    }
}

}  // namespace frostrow::WLanKorvel
