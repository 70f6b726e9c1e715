#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "meta/achievements/achievements_control.h"
#include "meta/rewards/day_of_reward.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr const char* kClaim = "DailyReward.Claim";

class WeekOfRewards : public HomeJourney {
protected:
    WeekOfRewards() { GameData::CurrentLevel.Set(4); }

    static int DailyShieldCount() {
        return Merita::AchievementsControl::Instance()
            .FindAchievementByID(Achievements::kDailyShieldByAd)
            ->GetProgress();
    }

    // Quits and comes back to the home screen at that time.
    void ComeBackAt(const std::string& date) {
        SetDate(date);
        Restart();
        OpenHome();
    }
};

// Eight mornings from 28 December, with the year's turn between the fourth and the fifth. Each day the
// player claims, plays a little toward a daily mission, takes the timed gifts, and comes back once more in
// the evening.
TEST_F(WeekOfRewards, EachDayPaysOnceAcrossTheNewYear) {
    constexpr std::array kDays{"2026-12-28", "2026-12-29", "2026-12-30", "2026-12-31",
                               "2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04"};
    constexpr std::array kCoins{2000, 3000, 4500, 6000, 8000, 10000, 0, 0};
    int coins = 0;
    for (int day = 0; day < std::ssize(kDays); ++day) {
        SCOPED_TRACE(kDays.at(day));
        ComeBackAt(fmt::format("{}T09:00:00", kDays.at(day)));
        EXPECT_EQ(DailyShieldCount(), 0);
        EXPECT_EQ(GameData::DaillyComplete(), 0);
        EXPECT_EQ(GameData::IsUnlockedSkin(5), day >= 2);
        EXPECT_EQ(GameData::IsUnlockedSkin(6), day > 6);
        EXPECT_TRUE(Offers("TimeDailyText.TakeGift"));

        if (day < DayOfReward::kDays) {
            EXPECT_EQ(State().page, "DailyReward");
            Step(3.1);
            Tap(kClaim);
            // Whatever the wallet's effect was showing is settled however the game is left.
            if (day % 2 == 0) Restart();
        } else {
            EXPECT_EQ(State().page, "SelectMode");
            Tap("UIMenuController.DailyRewardClick");
            Step(0.5);
            EXPECT_TRUE(Shows("claimed all seven days"));
            EXPECT_FALSE(Offers(kClaim));
        }
        Step(kUntilSettled);
        coins += kCoins.at(day);
        EXPECT_EQ(GameData::Diamond(), coins);
        EXPECT_EQ(GameData::Day(), std::min(day + 1, DayOfReward::kDays));

        Achievements::AddProgress(Achievements::kDailyShieldByAd);
        GameData::DaillyComplete.Set(3);
        GameData::TimeDayStep.Set(100);
        ComeBackAt(fmt::format("{}T21:00:00", kDays.at(day)));
        EXPECT_EQ(State().page, "SelectMode");
        EXPECT_FALSE(Offers("TimeDailyText.TakeGift"));
        EXPECT_EQ(DailyShieldCount(), 1);
        Step(kUntilSettled);
        EXPECT_EQ(GameData::Diamond(), coins);
    }
    EXPECT_TRUE(GameData::IsUnlockedSkin(6));
}

// The reward's panel can also be opened from its button, so turning the clock back and forth must not reopen
// a claim within one visit.
TEST_F(WeekOfRewards, TurningTheClockBackPaysNothingUntilTheDatePassesTheLastClaim) {
    const auto claim = [this] {
        Tap("UIMenuController.DailyRewardClick");
        Step(3.1);
        Tap(kClaim);
        Step(kUntilSettled);
    };
    ComeBackAt("2026-03-10T09:00:00");
    Press(KeyCode::Escape);
    claim();
    SetDate("2026-03-11T09:00:00");
    claim();
    EXPECT_EQ(GameData::Diamond(), 2000 + 3000);

    for (const char* date : {"2026-03-09T09:00:00", "2025-06-20T09:00:00", "2026-03-11T23:00:00"}) {
        SCOPED_TRACE(date);
        SetDate(date);
        Tap("UIMenuController.DailyRewardClick");
        Step(3.1);
        EXPECT_FALSE(Offers(kClaim));
        EXPECT_TRUE(Shows("tomorrow"));
        Press(KeyCode::Escape);
        Step(0.5);
    }
    ComeBackAt("2026-03-09T09:00:00");
    EXPECT_EQ(State().page, "SelectMode");
    EXPECT_EQ(GameData::Day(), 2);

    ComeBackAt("2026-03-12T09:00:00");
    EXPECT_EQ(State().page, "DailyReward");
    Step(3.1);
    Tap(kClaim);
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 2000 + 3000 + 4500);
}

}  // namespace
}  // namespace frostrow
