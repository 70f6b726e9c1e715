/*
 * Fills the pages shown after a death, a defeat and a win, and carries out what their buttons
 * offer. Each page arranges itself when it is enabled, mostly by whether one or two play. Giving
 * up on a revive leads home for a single player; with two it leads either to watching a living
 * player or to the ShowFalse event. On the victory page the rewards are paid in callbacks handed
 * to the video calls, not in the click handlers themselves.
 */
#include "netplay/hud/result_panels.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/localization.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/level/level_manager_of_level.h"
#include "play/level/after_level.h"
#include "play/rules/score.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr int kDeathsBeforeSkipOffer = 2;
constexpr float kStarsDelay = 0.5f;
// A toast replaces the one before it, which should be read first.
constexpr float kBetweenToasts = 1;

void LeaveLossForHomeScreen() {
    Static<AfterLevel>().isFirstPlay = false;
    Static<AfterLevel>().winState = false;
}

}  // namespace

void ShowRevivePrice(Label& price, Button& button) {
    price.SetNumber(SDK::ApiInfor().coinRevive);
    // A balance equal to the price is enough.
    button.SetInteractable(GameData::Diamond() >= SDK::ApiInfor().coinRevive);
}

void RevivePanel::OnEnable() {
    const bool solo = GameData::CheckPlayMode1Player();
    int& countDie = Static<AfterLevel>().countDie;
    // The count is read before it is raised below: starting from 0, the first two pages raise it
    // to 1 and 2, and the third one offers the skip. From then on this page leaves the count
    // alone.
    const bool offersSkip = solo && countDie >= kDeathsBeforeSkipOffer;

    ShowRevivePrice(*coibReveive, *btnRevive);
    coin->SetActive(!solo);
    balance->SetNumber(GameData::Diamond());
    btnReviveAds->SetActive(solo);
    btnSkipLevel->SetActive(offersSkip);
    if (!solo) {
        // With two players the loss is noted as soon as the page opens; a single player's is noted
        // in btnClose.
        LeaveLossForHomeScreen();
    } else if (!offersSkip) {
        ++countDie;
    }
}

void RevivePanel::btnClose() {
    PlaySound("button");
    countdown->StopCount();
    if (GameData::CheckPlayMode1Player()) {
        UIControllerWLan::Instance().GoHome();
        // GoHome sets isFirstPlay to true, so the loss has to be written after it. In the other
        // order the flag would stay true.
        LeaveLossForHomeScreen();
        return;
    }

    UIManager::Instance().ShowDefaultPage();
    // Asked before WatchTheLiving closes the revive of this device's own character. The first
    // player to give up therefore goes on to watch, while the one who follows finds the other's
    // flag and posts ShowFalse.
    if (CheckPlayerCloseReive()) {
        PostEvent(*this, EventID::ShowFalse);
    } else {
        WatchTheLiving();
    }
}

bool RevivePanel::CheckPlayerCloseReive() {
    const auto& players = LevelManagerBase::Current().playerList;
    Log::Debug("Player legth:{}", players.size());
    return std::ranges::any_of(players,
                               [](const auto& player) { return player && player->checkCloseRevive; });
}

void RevivePanel::WatchTheLiving() {
    const Ref<CameraController> camera = Find<CameraController>();
    for (const Ref<CharacterMovementWLan>& player : LevelManagerBase::Current().playerList) {
        // Entries of the list can be empty.
        if (!player) continue;
        if (!player->isDie) {
            // The old targets are dropped first, so the camera follows the living player alone and
            // no longer frames the dead one as well.
            camera->ClearTargets();
            camera->AddTarget(player->Owner());
        } else if (player->IsLocalPlayer()) {
            // Only the character of this device is given up here; a dead character of the other
            // player may still be waiting for its own revive.
            player->CloseRevive();
        }
    }
}

void FalsePanel::OnEnable() {
    OrvoAnalytic::g_gamePlayed_Lose(GameType::Campain, GameData::CurrentLevel(), GameData::LevelUnlock(),
                                    OrvoAnalytic::ProgressDetails());
    btnReset->SetActive(GameData::CheckPlayMode1Player());
    btnRoom->SetActive(!GameData::CheckPlayMode1Player());
}

void VictoryPanelLevel::OnEnable() {
    details = OrvoAnalytic::ProgressDetails();
    OrvoAnalytic::g_gamePlayed_Win(GameType::Campain, GameData::CurrentLevel(), GameData::LevelUnlock(),
                                   details);

    const LevelManagerOfLevel& level = LevelManagerOfLevel::Instance();
    nameLevel->SetTerm("LEVEL", " " + LevelScene::NumberText());
    score->SetNumber(level.scorelevel);
    numberCoin->SetNumber(level.cointColect);
    ShowFullStar();
    After(kStarsDelay, [this] {
        showStars->Stars(LevelManagerOfLevel::Instance().stars.Count());
        // DoubleStars and the ways out in UIControllerWLan make this call too, so it has to bear
        // being repeated for the same win.
        LevelManagerOfLevel::Instance().CountStarsForWheel();
    });
}

void VictoryPanelLevel::ShowFullStar() {
    const bool solo = GameData::CheckPlayMode1Player();
    if (solo && LevelManagerOfLevel::Instance().stars.Count() > 0) return;
    if (!solo) fullStart->Owner().SetActive(false);
    // Centred horizontally, at the height that it had.
    continueBtn->Owner().SetLocalPosition({0, continueBtn->Owner().LocalPosition().y});
}

void VictoryPanelLevel::GetFullStar() {
    OrvoAnalytic::i_buttonClick(ChannelID::VictoryPopup, ButtonID::FullStar, details);
    RewardedOffer{OfferID::FullStar, details}.Announce();
    PlaySound("button");
    WatchVideo(*this, [this] { DoubleStars(); });
}

void VictoryPanelLevel::DoubleStars() {
    // A copy made before the call below, so the amounts that follow do not depend on what that
    // call does to the level's record.
    const StarRecord stars = LevelManagerOfLevel::Instance().stars;
    LevelManagerOfLevel::Instance().CountStarsForWheel();
    Score::KeepStars(Scenes::Active().name, stars);
    // With 2 stars this becomes 4, and the next line adds 2 to the stars for the wheel, on top of
    // those that CountStarsForWheel deals with.
    UserLocalData::CheckNumberStar.Set(2 * stars.Count());
    UserLocalData::NumberStarToSpin.Add(stars.Count());
    fullStart->SetInteractable(false);
}

void VictoryPanelLevel::DoubleCoin() {
    OrvoAnalytic::i_buttonClick(ChannelID::VictoryPopup, ButtonID::DoubleCoin, details);
    RewardedOffer{OfferID::DoubleCoin, details}.Announce();
    PlaySound("button");
}

void VictoryPanelLevel::GetDiamonAds() {
    // DoubleCoin has already announced this offer, so only the video and the payment are left to
    // do.
    RewardedOffer{OfferID::DoubleCoin, details}.Watch(*this, [this] { PayCoinsAgain(); });
}

void VictoryPanelLevel::PayCoinsAgain() {
    const int coins = LevelManagerOfLevel::Instance().cointColect;
    OrvoAnalytic::e_inGameCashflow(ChannelID::VictoryPopup, GameCurrency::Coin, coins, GameEarnType::Earn,
                                   details);
    ToastMgr::Instance().Show(Localization::Text("toast.plus_coins", {{"COUNT", std::to_string(coins)}}));
    After(kBetweenToasts, [] {
        ToastMgr::Instance().Show(Localization::Text(
            "toast.plus_diamonds", {{"COUNT", std::to_string(GameConfig::diamondAdsVictory)}}));
    });
    // Both parts are added in one step, without waiting for the second toast: 30 coins and a bonus
    // of 10 raise the balance by 40. The cash flow reported above covers the coins alone.
    GameData::Diamond.Add(coins + GameConfig::diamondAdsVictory);
    fullStart->SetInteractable(false);
    getDiamondAds->Owner().SetActive(false);
}

}  // namespace frostrow::WLanKorvel
