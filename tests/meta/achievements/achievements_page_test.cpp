/*
 * Plays through the achievements page as a player would: missions are completed through progress
 * calls, the page is opened from home, and rewards are claimed by tapping. Claims pay diamonds
 * and, for daily missions, raise DaillyComplete, which at six opens the mission reward of skins or
 * stars. Several tests also call the handlers directly or restart, to show that a reward is not
 * paid twice and that a new date clears the day.
 */
#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "engine/ports/store.h"
#include "meta/achievements/achievements_list.h"
#include "meta/rewards/time_daily_reward.h"
#include "support/home_journey.h"

namespace frostrow::Merita {
namespace {

constexpr const char* kMissionClaim = "DaillyMissionUI.OpenRewardMission";

class AchievementsPage : public HomeJourney {
protected:
    static ProgressAchievement& ById(int id) {
        return *AchievementsControl::Instance().FindAchievementByID(id);
    }
    // Adds the whole maximum in one step. An unlock needs the count to land exactly on the
    // maximum, so the row must still be at 0.
    static void Complete(int id) { Achievements::AddProgress(id, ById(id).MAX_PROGRESS_VALUE); }
    static std::string Claim(int id) { return "AchievementsList.Click:" + std::to_string(id); }

    void OpenPage() {
        Tap("UIMenuController.ArchievementClick");
        WaitForPage("Achiverment");
    }
};

TEST_F(AchievementsPage, AClaimPaysOnceAndOnlySomeCountAgain) {
    OpenHome();
    Complete(Achievements::kBanana);
    Complete(Achievements::kGameRated);
    OpenPage();
    Tap("AchievementsList.Res:0");
    for (const int id : {Achievements::kBanana, Achievements::kGameRated}) {
        Tap(Claim(id));
        // These calls bypass the buttons, so the handlers themselves must refuse a row that was
        // already claimed. Otherwise the total would exceed 200 + 500.
        Find<AchievementsList>()->Click(ById(id));
        Find<AchievementsList>()->ClickX2(ById(id));
    }
    Step(2 * kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 200 + 500);
    EXPECT_FALSE(Shows("bananas"));

    // Switching the filter away and back lists the rows again. The banana row returns with its
    // count at 0, while the rating row, which can be earned once, stays away.
    Tap("AchievementsList.Res:1");
    Tap("AchievementsList.Res:0");
    EXPECT_TRUE(Shows("bananas"));
    EXPECT_EQ(ById(Achievements::kBanana).GetProgress(), 0);
    EXPECT_FALSE(Shows("Rate the game"));
}

TEST_F(AchievementsPage, ADoubledClaimNeedsTheWholeVideo) {
    OpenHome();
    Complete(Achievements::kDailySpeedByAd);
    OpenPage();
    SetAds(Ads::CloseEarly);
    TapForVideo("AchievementsList.ClickX2:42");
    // A video closed early neither pays nor uses up the claim, so the same button works again
    // below.
    EXPECT_EQ(GameData::DaillyComplete(), 0);
    SetAds(Ads::CloseAfterReward);
    TapForVideo("AchievementsList.ClickX2:42");
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 2 * 440);
    EXPECT_EQ(GameData::DaillyComplete(), 1);
}

TEST_F(AchievementsPage, SixClaimsWinTheTwoLowestLockedSkinsOnceADay) {
    SetDate("2026-12-31T20:00:00");
    // With skin 1 already owned, the two lowest locked skins are 2 and 3, and 4 must stay locked.
    GameData::UnlockSkin(1);
    OpenHome();
    const int fruit = GameData::FruitInDayIndex();
    // A day has six missions: two neighbouring fruits and the fixed ids 41 to 44.
    const std::array today{fruit, fruit + 1, 41, 42, 43, 44};
    for (const int id : today) Complete(id);
    OpenPage();
    for (const int id : today) {
        // Checked before each of the six claims, so five are shown not to be enough.
        EXPECT_FALSE(Offers(kMissionClaim));
        Tap(Claim(id));
        Step(0.4);
    }
    Tap(kMissionClaim);
    EXPECT_TRUE(GameData::IsUnlockedSkin(2) && GameData::IsUnlockedSkin(3));
    EXPECT_FALSE(Offers(kMissionClaim) || GameData::IsUnlockedSkin(4));

    Restart();
    OpenHome();
    // A restart on the same date keeps both the claimed rows and the finished mission.
    EXPECT_TRUE(ById(41).GetCollect() && GameData::CompleteDailyMission());

    // The page stays shut, and still the new year brings a new day.
    SetDate("2027-01-01T00:00:01");
    Restart();
    OpenHome();
    for (const int id : today) EXPECT_FALSE(ById(id).GetState() || ById(id).GetCollect()) << id;
    EXPECT_FALSE(GameData::CompleteDailyMission());
}

TEST_F(AchievementsPage, TheOfferedSkinsSmileOnceACelebration) {
    OpenHome();
    OpenPage();
    // Taking what was heard also empties it, so each count below covers only the taps since the
    // last take.
    TakeHeard();
    Tap("DaillyMissionUI.Click1");
    Tap("DaillyMissionUI.Click2");
    EXPECT_EQ(std::ranges::count(TakeHeard().sounds, "Smile"), 1);
    Step(5);
    Tap("DaillyMissionUI.Click2");
    EXPECT_EQ(std::ranges::count(TakeHeard().sounds, "Smile"), 1);
}

TEST_F(AchievementsPage, WithOneSkinLeftTheMissionPaysStars) {
    // Leaves skin 1 as the locked one. A single skin cannot fill the pair, so the mission pays
    // stars instead and skin 1 stays locked.
    for (int skin = 2; skin < GameConfig::NumberSkin; ++skin) GameData::UnlockSkin(skin);
    OpenHome();
    GameData::DaillyComplete.Set(6);
    OpenPage();
    Tap(kMissionClaim);
    EXPECT_FALSE(Offers("DaillyMissionUI.NothanksClick"));
    SetAds(Ads::CloseEarly);
    TapForVideo("DaillyMissionUI.ClaimX2Click");
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 0);

    SetAds(Ads::CloseAfterReward);
    TapForVideo("DaillyMissionUI.ClaimX2Click");
    // Called directly after the doubled payment, to show that declining adds nothing to the 60
    // stars.
    DaillyMissionUI::Instance().NothanksClick();
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 60);
    EXPECT_FALSE(GameData::IsUnlockedSkin(1));
}

TEST_F(AchievementsPage, TheOnlineRowCountsTheMinutesOfAllThreeGifts) {
    OpenHome();
    GameData::TimeDayStep.Set(1);
    Restart();
    GameData::TimeDayValue.Set(TimeDailyReward::SecondsOf(1) - 120);
    OpenHome();
    OpenPage();
    // The registry holds this row's maximum in seconds and the page shows minutes: 1500 / 60 = 25.
    EXPECT_TRUE(Shows("7/25"));
}

}  // namespace
}  // namespace frostrow::Merita
