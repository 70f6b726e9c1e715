/*
 * Tests the prize wheel, first the draw on its own and then whole spins on the home screen. Fix
 * gives one slot all the weight through the remote settings, so a spin has a known result; it must
 * run before the wheel is opened. A spin costs ten stars, and its prize is kept until it is
 * claimed or declined, even over a restart. The tests therefore follow coins, stars and the stored
 * slot together.
 */
#include "meta/wheel/wheel_manager.h"

#include <fmt/format.h>

#include "core/data/game_data.h"
#include "engine/scene/time.h"
#include "services/facade/sdk.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr const char* kSpin = "WheelManager.FreeSpin";
constexpr const char* kClaim = "WheelManager.CollectReward";
constexpr const char* kClaimTwice = "WheelManager.CollectRewardX2";

TEST(WheelDraw, FollowsTheWeights) {
    ApiInfor::WheelTable draws{};
    for (int draw = 0; draw < 100; ++draw) {
        ++draws.at(static_cast<std::size_t>(WheelManager::SlotOfDraw(ApiInfor().listPercentageSpin, draw)));
    }
    // The weights add up to 104, so the last slot is cut short.
    EXPECT_EQ(draws, (ApiInfor::WheelTable{5, 10, 1, 20, 5, 40, 1, 2, 15, 1}));
    // The weights add up to 4: draws 0 to 2 fall on slot 2, draw 3 on slot 4, and slots of weight
    // 0 are passed over. Draw 4 lies beyond the sum and falls back to slot 0.
    EXPECT_EQ(WheelManager::SlotOfDraw({0, 0, 3, 0, 1}, 0), 2);
    EXPECT_EQ(WheelManager::SlotOfDraw({0, 0, 3, 0, 1}, 3), 4);
    EXPECT_EQ(WheelManager::SlotOfDraw({0, 0, 3, 0, 1}, 4), 0);
}

class Wheel : public HomeJourney {
protected:
    // Enough for one spin with one star left over, so a second spin, or one charged twice, would
    // show.
    Wheel() { UserLocalData::NumberStarToSpin.Set(11); }

    // Has every draw fall on that slot.
    void Fix(std::size_t slot) {
        // A single weight of 100 covers the draws from 0 to 99.
        ApiInfor::WheelTable weights{};
        weights.at(slot) = 100;
        drive.Selected().Services().script.remote["apiInfor_android"] =
            fmt::format(R"({{"listPercentageSpin": [{}]}})", fmt::join(weights, ","));
        // The first spin ignores the weights and goes to slot 2, as the next test shows, so this
        // flag has to be set for the fixed slot to count.
        GameData::firstSpin.Set(true);
    }

    void OpenWheel() {
        OpenHome();
        Tap("UIMenuController.LuckyBoxClick");
    }

    void SpinToResult() {
        Tap(kSpin);
        WaitForText("You won!");
    }
};

TEST_F(Wheel, TheFirstSpinWinsTheSixthSkinForAVideo) {
    OpenWheel();
    SpinToResult();
    EXPECT_EQ(UserLocalData::WheelIndexStart(), 2);
    SetAds(Ads::CloseEarly);
    TapForVideo("WheelManager.CollectRewardSkin");
    EXPECT_FALSE(GameData::IsUnlockedSkin(6));
    SetAds(Ads::CloseAfterReward);
    TapForVideo("WheelManager.CollectRewardSkin");
    EXPECT_TRUE(GameData::IsUnlockedSkin(6));
    // With skin 6 owned, the slot goes on to offer another one.
    EXPECT_EQ(WheelManager::Instance().listWheelItemScrips.at(2)->OfferedSkin(), 5);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 1);
    EXPECT_FALSE(Offers(kSpin));
}

TEST_F(Wheel, SlowsDownAndStopsOnTheDrawnSlot) {
    Fix(3);
    // Starts the light on a slot other than the drawn one, so it has to travel.
    UserLocalData::WheelIndexStart.Set(9);
    OpenWheel();
    const double start = Time::Now();
    SpinToResult();
    EXPECT_NEAR(Time::Now() - start, 1.6 + 4.4 + 0.5, 0.1);
    for (int index = 0; const Ref<WheelItem>& slot : WheelManager::Instance().listWheelItemScrips) {
        EXPECT_EQ(slot->onSelect->IsActive(), index++ == 3) << index;
    }

    Tap(kClaim);
    // A second claim past the button must not pay again; the shields grow by the value of slot 3
    // just once.
    WheelManager::Instance().CollectReward();
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Shield(), 5 + SDK::ApiInfor().listValueSpin[3]);
}

TEST_F(Wheel, TheLightStopsOnWhicheverSlotIsDrawn) {
    // Ten rounds at ten stars each use up exactly this many.
    UserLocalData::NumberStarToSpin.Set(100);
    for (int drawn = 0; drawn < 10; ++drawn) {
        SCOPED_TRACE(drawn);
        Fix(static_cast<std::size_t>(drawn));
        // The new run picks up the weights that were just set for this slot.
        Restart();
        OpenWheel();
        SpinToResult();
        EXPECT_EQ(UserLocalData::WheelIndexStart(), drawn);
        for (int index = 0; const Ref<WheelItem>& slot : WheelManager::Instance().listWheelItemScrips) {
            EXPECT_EQ(slot->onSelect->IsActive(), index++ == drawn) << index;
        }
        // Declines the prize. It would otherwise be kept over the restart and still be waiting in
        // the next round.
        WheelManager::Instance().NoThanksSkin();
    }
}

TEST_F(Wheel, APrizeOutlastsQuittingAndIsPaidOnce) {
    Fix(5);
    OpenWheel();
    Tap(kSpin);
    // Escape must not close the page while the wheel turns.
    Press(KeyCode::Escape);
    EXPECT_EQ(State().page, "SpinPanel");
    Restart();
    OpenWheel();
    // No new spin is made here: the prize drawn before the restart is waiting to be claimed.
    TapForVideo(kClaimTwice);
    Restart();
    OpenWheel();
    Step(kUntilSettled);
    EXPECT_FALSE(Offers(kClaimTwice));
    // The second restart comes right after the video, yet the doubled prize of 3440 is paid in
    // full and once. The one star left shows that a single spin was charged.
    EXPECT_EQ(GameData::Diamond(), 2 * 1720);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 1);
}

TEST_F(Wheel, ASkinSlotWithoutALockedSkinPaysCoinsAtOnce) {
    Fix(4);
    // Leaves skin 1 locked on purpose. The wheel must not count it as a prize, so slot 4 pays 5000
    // coins instead.
    for (int skin = 2; skin < GameConfig::NumberSkin; ++skin) GameData::UnlockSkin(skin);
    OpenWheel();
    SpinToResult();
    Tap(kClaim);
    EXPECT_EQ(GameData::Diamond(), 5000);
    EXPECT_FALSE(GameData::IsUnlockedSkin(1));
}

TEST_F(Wheel, AVideoAddsTheStarsForASpin) {
    // Two stars short of a spin, so the button appears only once the video has added some.
    UserLocalData::NumberStarToSpin.Set(8);
    OpenWheel();
    EXPECT_FALSE(Offers(kSpin));
    TapForVideo("SpinManager.AdsToStar");
    EXPECT_TRUE(Offers(kSpin));
}

}  // namespace
}  // namespace frostrow
