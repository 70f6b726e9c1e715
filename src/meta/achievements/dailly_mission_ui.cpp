/*
 * Offers the day's mission reward and pays it once. FindSkin chooses the kind as the panel is
 * enabled: two locked skins, or stars if the list stays empty. OpenRewardMission follows that
 * choice, granting the skins at once or opening the star panel, whose buttons lead to GrantStars.
 * Both ways end in Finish, which marks the reward as taken, and Check then redraws the button and
 * the counter from the stored data.
 */
#include "meta/achievements/dailly_mission_ui.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/ports/device.h"
#include "meta/home/ui_menu_controller.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

constexpr float kPlainClaimDelay = 3;

// The counter must be exactly 6 and the reward not taken. Finish changes both, so a second claim
// on the same day fails here.
bool IsClaimable() {
    return GameData::DaillyComplete() == DaillyMissionUI::kDailyAchievements &&
           !GameData::CompleteDailyMission();
}

}  // namespace

void DaillyMissionUI::OnEnable() {
    rewardPanel->SetActive(false);
    FindSkin();
    Check();
}

void DaillyMissionUI::Update() {
    using namespace std::chrono_literals;
    const DateTime now = Use<Device>().Now();
    // The countdown runs to 23:59:59, so 21:30:00 shows "02:29:59" and the last second of the day
    // shows "00:00:00".
    const std::chrono::hh_mm_ss left(DayOf(now) + 24h - 1s - now);
    timeRemainText->SetText(fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                                        left.seconds().count()));
}

void DaillyMissionUI::Check() {
    const bool taken = GameData::CompleteDailyMission();
    claimBtn->SetInteractable(IsClaimable());
    // Finish sets the counter back to 0, so a taken reward is written as "6/6" by its flag.
    claimedText->SetText(
        fmt::format("{}/{}", taken ? kDailyAchievements : GameData::DaillyComplete(), kDailyAchievements));
    textComplete->SetActive(taken);
    clock->SetActive(!taken);
}

void DaillyMissionUI::FindSkin() {
    offeredSkins.clear();
    // The search starts at 1, so skin 0 is not offered, and it stops at the two lowest locked
    // numbers.
    for (int skin = 1; skin < GameConfig::NumberSkin && offeredSkins.size() < figures.size(); ++skin) {
        if (!GameData::IsUnlockedSkin(skin)) offeredSkins.push_back(skin);
    }
    // One locked skin is not enough for two figures: it is dropped, and the empty list selects the
    // stars.
    if (offeredSkins.size() < figures.size()) offeredSkins.clear();

    objSkin->SetActive(!offeredSkins.empty());
    objStar->SetActive(offeredSkins.empty());
    textStar->SetNumber(SDK::ApiInfor().startDailly);
    for (std::size_t i = 0; i < offeredSkins.size(); ++i)
        figures.at(i)->SetSkin(std::to_string(offeredSkins[i]));
}

void DaillyMissionUI::OpenRewardMission() {
    if (!IsClaimable()) return;
    if (!offeredSkins.empty()) return GrantSkins();

    rewardStarText->SetText(fmt::format("+{}", SDK::ApiInfor().startDailly));
    rewardPanel->SetActive(true);
    btnNothanks->SetActive(false);
    // A timer left from an earlier opening would show the button too soon, so it is stopped before
    // a new one starts.
    showNothank.Stop();
    showNothank = After(kPlainClaimDelay, [this] { btnNothanks->SetActive(true); });
}

void DaillyMissionUI::ClaimX2Click() {
    WatchVideo(*this, [this] { GrantStars(2); });
}

void DaillyMissionUI::Celebrate(std::size_t figure) {
    Log::Info("Skin {} click", figure + 1);
    Rig& rig = *figures.at(figure);
    rig.PlayUnlessCurrent("win", Loop::No, 1, Bind([this, &rig] {
                              rig.Play("idle_xuong", Loop::Yes);
                              canSmile = true;
                          }));
    // The sound plays once until a win animation has run out. When GrantSkins starts both figures,
    // only the first makes it.
    if (std::exchange(canSmile, false)) PlaySound("Smile");
}

void DaillyMissionUI::GrantSkins() {
    Click1();
    Click2();
    for (const int skin : offeredSkins) GameData::UnlockSkin(skin);
    PostEvent(*this, EventID::UpdateSkin);
    Finish();
}

void DaillyMissionUI::GrantStars(int times) {
    // The plain button and the video's callback both end here, and whichever comes second finds
    // the reward taken. With 3 stars configured, the video pays 6.
    if (!IsClaimable()) return;
    UserLocalData::NumberStarToSpin.Add(times * SDK::ApiInfor().startDailly);
    UIMenuController::Instance().ShowRedDotSpin();
    PostEvent(*this, EventID::UpdateLineStar);
    Finish();
}

void DaillyMissionUI::Finish() {
    GameData::DaillyComplete.Set(0);
    GameData::CompleteDailyMission.Set(true);
    rewardPanel->SetActive(false);
    Check();
}

}  // namespace frostrow
