/*
 * Answers the buttons of the pause, revive, lose, rating and victory pages. Most handlers report
 * the click first; rewards and many scene changes then wait in a callback until a video or an
 * interstitial is done. The ways home share PrepareToLeave, and what happened in the level is
 * noted in AfterLevel around it. PauseClick stops the clock of a one-player game, so a handler
 * that resumes or leaves the level has to set the time scale back to 1.
 */
#include "netplay/hud/ui_controller_wlan.h"

#include "core/audio/audio_manager.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/net/network_manager.h"
#include "engine/scene/time.h"
#include "netplay/level/level_manager_of_level.h"
#include "netplay/session/network_manager_korvel.h"
#include "play/level/after_level.h"
#include "play/level/level_scene.h"
#include "services/analytics/analytics_service.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

// Only the best rating leads on to the store.
constexpr int kBestRating = 4;
// A win of the first level is not followed by an interstitial.
constexpr int kUnlockedWithoutAds = 2;

}  // namespace

// What differs between the two free items, so that OfferItem can serve both. The two achievement
// ids share a type and are filled by position, the daily one first, so the compiler would not
// notice a swap.
struct UIControllerWLan::FreeItem {
    ButtonID button;
    OfferID offer;
    Achievements::Id dailyMission;
    Achievements::Id achievement;
    const char* toast;
    StoredValue<int> stock;
};

void UIControllerWLan::PauseClick() {
    Press(ChannelID::GamePlay, ButtonID::Pause);
    UIManager::Instance().ShowPage("Pause");
    // With two players the clock runs on, as the other device would not stop with this one.
    if (GameData::CheckPlayMode1Player()) Time::SetScale(0);
}

void UIControllerWLan::ClosePauseSetting() {
    PlaySound("button");
    Time::SetScale(1);
    UIManager::Instance().ShowDefaultPage();
}

void UIControllerWLan::SettingClick() { PlaySound("button"); }

void UIControllerWLan::RestartLevel() {
    Press(ChannelID::PausePopup, ButtonID::Restart);
    // The outcome of the interstitial is ignored: the level restarts either way.
    SDK::Instance().ShowInter(Bind([](bool) {
        Time::SetScale(1);
        FadeMgr::Instance().FadeBefore(
            [] { NetworkManagerKorvel::Instance().ServerChangeScene(Scenes::Active().path); });
        AnalyticsService::LogLevelEvent("Level_Restart", Scenes::Active().name);
    }));
}

void UIControllerWLan::SkipLevel() {
    OrvoAnalytic::i_buttonClick(ChannelID::PausePopup, ButtonID::SkipLevel, details);
    const RewardedOffer offer{OfferID::SkipLevel, details};
    offer.Announce();
    // Checked before the video, so nobody watches one for a level that does not exist.
    if (GameData::LevelUnlock() >= kLastLevel) return ToastMgr::Instance().Show("Max Level");

    PlaySound("button");
    Time::SetScale(1);
    offer.Watch(*this, [] {
        // Raised before the scene name is worked out: with 7 unlocked, level 8 is opened and
        // loaded.
        GameData::LevelUnlock.Add(1);
        GameData::CurrentLevel.Add(1);
        FadeMgr::Instance().FadeBefore(
            [] { NetworkManagerKorvel::Instance().NextLevel(LevelSceneName(GameData::LevelUnlock())); });
    });
}

void UIControllerWLan::FreeSpeeClick(Button& btn) {
    OfferItem({ButtonID::GetSpeedAds, OfferID::GetSpeedAds, Achievements::kDailySpeedByAd,
               Achievements::kSpeedObtained, "You got 1 Speed", GameData::Speed},
              btn);
}

void UIControllerWLan::FreeShieldClick(Button& btn) {
    OfferItem({ButtonID::GetShieldAds, OfferID::GetShieldAds, Achievements::kDailyShieldByAd,
               Achievements::kShieldObtained, "You got 1 Shield", GameData::Shield},
              btn);
}

void UIControllerWLan::OfferItem(const FreeItem& item, Button& btn) {
    Press(ChannelID::LosePopup, item.button);
    // The item is captured by value because the caller's temporary is gone by the time a video
    // ends. The button is held through a Ref for the same delay.
    RewardedOffer{item.offer, details}.Run(*this, [this, item, button = Ref(btn)] {
        Achievements::AddProgress(item.dailyMission);
        Achievements::AddProgress(item.achievement);
        ToastMgr::Instance().Show(item.toast);
        item.stock.Add(1);
        button->SetInteractable(false);
        // The control pad answers this by rereading the stocks, so the item must have been added
        // before.
        PostEvent(*this, EventID::CollectedSkill);
    });
}

void UIControllerWLan::ReviveCoin() {
    Press(ChannelID::RevivePopup, ButtonID::ReviveCoin);
    // Read once, so that the check, the report and the charge all use the same amount.
    const int price = SDK::ApiInfor().coinRevive;
    // The other player may have won while the page was open.
    if (GameData::Diamond() < price || LevelManagerBase::Current().isVictory) return;

    OrvoAnalytic::e_inGameCashflow(ChannelID::RevivePopup, GameCurrency::Coin, price, GameEarnType::Spend,
                                   details);
    LevelManagerBase::Current().Revive();
    GameData::Diamond.Add(-price);
}

void UIControllerWLan::ReveiveAds() {
    Press(ChannelID::RevivePopup, ButtonID::ReviveAds);
    RewardedOffer{OfferID::ReviveAds, details}.Run(*this, [] {
        LevelManagerBase::Current().Revive();
        Achievements::AddProgress(Achievements::kRevivedByAd);
    });
}

void UIControllerWLan::StarClick(int id) {
    idStarRate = id;
    rate->SetInteractable(true);
    // Ids start at 0: a click on id 2 lights the stars 0, 1 and 2 and darkens the rest. The best
    // rating, 4, is thus the fifth star.
    for (int index = 0; const Ref<Object>& star : activeStar) star->SetActive(index++ <= id);
}

void UIControllerWLan::RateMe() {
    Press(ChannelID::GamePlay, ButtonID::Rate);
    if (idStarRate < kBestRating) {
        GameData::Rated.Set(true);
    } else {
        SDK::Instance().RateMe();
        Achievements::AddProgress(Achievements::kGameRated);
    }
    // Rating takes the place of the continue button, so either branch goes on to leave the level.
    OnContinueClick();
}

void UIControllerWLan::OnContinueClick() {
    Static<AfterLevel>().isFirstPlay = false;
    Static<AfterLevel>().winState = true;
    // Noted while the won level is still the loaded scene.
    Static<AfterLevel>().levelWon = LevelScene::Number();
    Press(ChannelID::VictoryPopup, ButtonID::Continues);
    // GoRoom counts the stars for the wheel itself, so the two-player path ends before the call
    // below.
    if (!GameData::CheckPlayMode1Player()) return GoRoom();

    LevelManagerOfLevel::Instance().CountStarsForWheel();
    PrepareToLeave();
    // With 2 levels unlocked the player goes straight home; from 3 on an interstitial comes first.
    if (GameData::LevelUnlock() > kUnlockedWithoutAds) {
        SDK::Instance().ShowInter([](bool) { LeaveForHome(); });
    } else {
        LeaveForHome();
    }
}

void UIControllerWLan::GoRoom() {
    Press(ChannelID::PausePopup, ButtonID::GoRoom);
    PostEvent(*this, EventID::ReturnRoom, true);
    LevelManagerOfLevel::Instance().CountStarsForWheel();
}

void UIControllerWLan::GoHome() {
    // Set here and not in the callback, because RevivePanel overwrites it with false as soon as
    // GoHome returns. A later write would undo that.
    Static<AfterLevel>().isFirstPlay = true;
    PrepareToLeave();
    // The host of a versus map leaves without an interstitial, as it does from the result.
    if (GameData::PlayModeBigMap() && NetworkManager::ServerActive()) return LeaveForHome();
    SDK::Instance().ShowInter([](bool) { LeaveForHome(); });
}

void UIControllerWLan::GoHomeClick() {
    // Cleared first, since GoHome may leave without waiting for an interstitial.
    Static<AfterLevel>().winState = false;
    GoHome();
}

void UIControllerWLan::Press(ChannelID channel, ButtonID button) const {
    OrvoAnalytic::i_buttonClick(channel, button, details);
    PlaySound("button");
}

void UIControllerWLan::PrepareToLeave() const {
    // Continuing after a one-player win also comes through here, so it reports a GoHome click
    // besides its own.
    Press(ChannelID::PausePopup, ButtonID::GoHome);
    Time::SetScale(1);
    NetworkManagerKorvel::Instance().StopDiscovery();
    UserLocalData::CheckShowStarMenu.Set(false);
}

}  // namespace frostrow::WLanKorvel
