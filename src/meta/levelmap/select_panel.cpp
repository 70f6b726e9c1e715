/*
 * Runs the popup between choosing a level and playing it. LevelClick must come before PlayClick,
 * because it stores the scene path that PlayClick launches; the rest of the solo setup was done by
 * the level button. PlayWithFriend turns to the room page instead, and AdClick grants an item
 * after a video. The progress details are taken once per opening and shared by the reports.
 */
#include "meta/levelmap/select_panel.h"

#include "core/audio/audio_manager.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "meta/levelmap/play_level_now.h"
#include "netplay/session/network_manager_korvel.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {

void SelectPanel::OnEnable() {
    details = OrvoAnalytic::ProgressDetails();
    // LaunchSoloLevel sets this flag, so the hint and the close button are never shown together.
    handTutorial->SetActive(!GameData::IsTutorialMenu());
    close->SetActive(GameData::IsTutorialMenu());
}

void SelectPanel::LevelClick(int level) {
    const std::string scene = LevelSceneName(level);
    // Glows from items earned on an earlier visit would otherwise still be lit.
    ResetPanel();
    levelName->SetTerm("LEVEL", " " + std::to_string(level));
    pathLevel = WLanKorvel::NetworkManagerKorvel::GetIndexByName(scene);
    // Stars only adds to what shows, which may be another level's.
    for (const Ref<Image>& star : showStars->stars) star->Owner().SetActive(false);
    showStars->Stars(GameData::GetStarLevel(scene).Count());
}

void SelectPanel::PlayClick() {
    Report(ButtonID::PlaySingle);
    // PlayWithFriend clears this flag, so the solo path sets it again.
    GameData::CheckPlayMode1Player.Set(true);
    PlaySound("button");
    LaunchSoloLevel(pathLevel);
}

void SelectPanel::PlayWithFriend() {
    Report(ButtonID::PlayWithFriend);
    PlaySound("button");
    // The level button prepared a game for one.
    GameData::CheckPlayMode1Player.Set(false);
    Owner().SetActive(false);
    UIManager::Instance().ShowPage("RoomPanel");
}

void SelectPanel::AdClick(const std::string& itemType) {
    // Any text other than exactly "Speed" counts as a shield.
    const bool speed = itemType == "Speed";
    Report(speed ? ButtonID::GetSpeedAds : ButtonID::GetShieldAds);
    PlaySound("button");
    const RewardedOffer offer{speed ? OfferID::GetSpeedAds : OfferID::GetShieldAds, details, false};
    offer.Run(*this, [this, speed] { speed ? GetSpeed() : GetShield(); });
}

void SelectPanel::GetSpeed() {
    ToastMgr::Instance().Show("You got 1 Speed");
    GameData::Speed.Add(1);
    effectSpeed->SetActive(true);
    // Posted after the stock has grown, so that a listener reading it on this event finds the new
    // count.
    PostEvent(*this, EventID::UpdateData);
}

void SelectPanel::GetShield() {
    ToastMgr::Instance().Show("You got 1 Shield");
    GameData::Shield.Add(1);
    effectShield->SetActive(true);
    PostEvent(*this, EventID::UpdateData);
}

void SelectPanel::ResetPanel() {
    effectSpeed->SetActive(false);
    effectShield->SetActive(false);
}

void SelectPanel::DeActive() {
    Owner().SetActive(false);
    // The level button hid the banner when it opened this popup.
    SDK::Instance().ShowBanner();
}

}  // namespace frostrow
