/*
 * Checks that shop purchases take exactly their price and that video offers pay only after a whole
 * video. Purchases are tapped rapidly and followed at once by leaving home, so the totals must
 * hold without waiting for an animation. The achievement counters in the store are compared along
 * with the balances.
 */
#include "core/data/game_data.h"
#include "engine/ports/store.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr int kShieldsAtStart = 5;

class Shop : public HomeJourney {
protected:
    void OpenShop() {
        OpenHome();
        Tap("UIMenuController.ShopClick");
    }

    // Once the last has loaded anew.
    void NextVideo(std::string_view offer) {
        Step(1.5);
        TapForVideo(offer);
    }
};

// However quickly the player taps and leaves, a purchase is never free and never overdraws.
TEST_F(Shop, ItemsAreBoughtOnlyWithCoinsThatAreThere) {
    struct Case {
        int coins;
        int taps;
        int bought;
    };
    int boughtInAll = 0;
    // Three shields cost 7000 coins. With 14000, three taps buy twice and the last is refused;
    // with 6999 nothing is sold.
    for (const Case c : {Case{6999, 1, 0}, {7000, 1, 1}, {7000, 3, 1}, {14000, 3, 2}}) {
        SCOPED_TRACE(fmt::format("{} coins, {} taps", c.coins, c.taps));
        GameData::Diamond.Set(c.coins);
        GameData::Shield.Set(kShieldsAtStart);
        Restart();
        OpenShop();
        for (int tap = 0; tap < c.taps; ++tap) Tap("BuyIteam.BuyShield");
        LeaveHome();
        EXPECT_EQ(GameData::Diamond(), c.coins - c.bought * 7000);
        EXPECT_EQ(GameData::Shield(), kShieldsAtStart + c.bought * 3);
        // Balances are reset for each case but the counter in the store is not, so it is compared
        // with the running total: 0, 1, 2, 4.
        boughtInAll += c.bought;
        EXPECT_EQ(Use<Store>().GetInt("achievement_progress0"), boughtInAll);
    }
}

TEST_F(Shop, VideosPayOnlyWhenWatchedToTheEnd) {
    OpenShop();
    SetAds(Ads::CloseEarly);
    for (const char* offer : {"BuyIteam.BuySpeedAds", "BuyIteam.BuyCoinAds", "BuyCoin.BuyCoinPark3"}) {
        NextVideo(offer);
    }
    // Gives a wrongly started payout time to land before the balances are read.
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(GameData::Speed(), 5);

    SetAds(Ads::CloseAfterReward);
    NextVideo("BuyIteam.BuySpeedAds");
    NextVideo("BuyIteam.BuyCoinAds");
    NextVideo("BuyCoin.BuyCoinPark3");
    EXPECT_TRUE(Shows("+25000 Coin"));
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 3000 + 25000);
    EXPECT_EQ(GameData::Speed(), 5 + 2);
    // Counter 27 reads 3 for the three whole videos, so the three closed early were not counted.
    for (const auto& [id, count] : {std::pair{2, 1}, {42, 1}, {27, 3}}) {
        EXPECT_EQ(Use<Store>().GetInt(fmt::format("achievement_progress{}", id)), count) << id;
    }
}

}  // namespace
}  // namespace frostrow
