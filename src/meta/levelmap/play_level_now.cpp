/*
 * Takes the player from the home screen, or from a chosen level, into a game hosted for one.
 * PrepareSoloLevel has to run first, since it gives the network manager the level's name and mode;
 * LaunchSoloLevel then gives it the scene and starts the host behind a fade. Both buttons end in
 * SettingNetWorkManager, which launches whatever level GameData::LevelUnlock holds at that moment.
 */
#include "meta/levelmap/play_level_now.h"

#include "core/audio/audio_manager.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/toast_mgr.h"
#include "meta/home/wallet.h"
#include "netplay/session/network_manager_korvel.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {

using WLanKorvel::NetworkManagerKorvel;

namespace {

constexpr const char* kMaxLevelToast = "MAX LEVEL";

bool NeverPlayed() { return GameData::LevelUnlock() <= 1 && !GameData::FirstPlayLevel(); }

}  // namespace

bool PrepareSoloLevel(int level) {
    GameData::CheckPlayMode1Player.Set(true);
    // A missing manager is reported rather than created, and the caller must not launch then. The
    // one-player flag is set even so.
    NetworkManagerKorvel* manager = NetworkManagerKorvel::Existing();
    if (!manager) return false;
    manager->SetMinPlayer(1);
    manager->nameMap = LevelSceneName(level);
    manager->modePlay = WLanKorvel::ModePlay::LevelMap;
    return true;
}

void LaunchSoloLevel(const std::string& scenePath) {
    NetworkManagerKorvel& manager = NetworkManagerKorvel::Instance();
    // The host starts from the fade's callback, so the scene must be in place before the fade is
    // asked for.
    manager.onlineScene = scenePath;
    FadeMgr::Instance().FadeBefore(manager.Bind([&manager] { manager.StartHost(); }));
    // From now on SelectPanel shows its close button instead of the hand hint.
    GameData::IsTutorialMenu.Set(true);
}

void PlayLevelNow::Start() { ShowHint(NeverPlayed()); }

void PlayLevelNow::LevelClick() {
    if (NeverPlayed()) GameData::FirstPlayLevel.Set(true);
    ShowHint(false);
    // The unlocked level can pass kLastLevel, once the last one is won. At exactly kLastLevel this
    // button still launches, while SkipLevel refuses, having no further level to unlock.
    if (GameData::LevelUnlock() > kLastLevel) {
        // The last level's win is still paid, though nothing comes after it.
        Wallet::PayLevelCoins();
        return ToastMgr::Instance().Show(kMaxLevelToast);
    }

    OrvoAnalytic::i_buttonClick(ChannelID::Home, ButtonID::PlayLevel, OrvoAnalytic::ProgressDetails());
    PlaySound("button");
    SDK::Instance().HideBanner();
    SettingNetWorkManager();
    Wallet::PayLevelCoins();
}

void PlayLevelNow::SkipLevel() {
    PlaySound("button");
    if (GameData::LevelUnlock() >= kLastLevel) return ToastMgr::Instance().Show(kMaxLevelToast);

    // Taken before the video, so the click and the offer both report the progress from before the
    // skip.
    const Details details = OrvoAnalytic::ProgressDetails();
    OrvoAnalytic::i_buttonClick(ChannelID::Home, ButtonID::SkipLevel, details);
    RewardedOffer{OfferID::SkipLevel, details}.Run(*this, [this] {
        // The unlock must precede the launch, which reads it again: a skip at level 7 launches
        // level 8.
        GameData::LevelUnlock.Add(1);
        SDK::Instance().HideBanner();
        SettingNetWorkManager();
    });
}

void PlayLevelNow::SettingNetWorkManager() {
    const int level = GameData::LevelUnlock();
    if (PrepareSoloLevel(level)) LaunchSoloLevel(NetworkManagerKorvel::GetIndexByName(LevelSceneName(level)));
}

void PlayLevelNow::ShowHint(bool shown) {
    levelHandTut->SetActive(shown);
    levelHandTutBG->SetActive(shown);
}

}  // namespace frostrow
