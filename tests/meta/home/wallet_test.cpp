/*
 * Runs the home screen through timed steps and checks when the balances in GameData change, and by
 * how much in the end. Show and Spend start animated changes, and Step lets time pass so that a
 * test can look just before and just after an amount lands. Leaving home or restarting in between
 * must settle whatever is still pending, and exactly once. Tests that call Wallet::Promise
 * directly leave the animation out and check settlement alone.
 */
#include "core/data/game_data.h"
#include "meta/home/show_coins_collected.h"
#include "play/level/after_level.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

class WalletEffect : public HomeJourney {
protected:
    WalletEffect() {
        GameData::Diamond.Set(9000);
        OpenHome();
    }

    static ShowCoinsCollected& Effect() { return ShowCoinsCollected::Instance(); }
};

TEST_F(WalletEffect, CoinsChangeHandsWhenTheCountUpEnds) {
    Effect().Show(RewardKind::Coins, 250);
    Step(2.5);
    EXPECT_TRUE(Shows("+ 250"));
    EXPECT_EQ(GameData::Diamond(), 9000);
    Step(0.2);
    EXPECT_EQ(GameData::Diamond(), 9250);

    ASSERT_TRUE(Effect().Spend(7000));
    Step(1.5);
    EXPECT_EQ(GameData::Diamond(), 9250);
    Step(0.2);
    EXPECT_EQ(GameData::Diamond(), 2250);
    EXPECT_TRUE(Shows("2250"));
}

TEST_F(WalletEffect, ItemsArriveIconByIconAndInFull) {
    Effect().Show(RewardKind::Shield, 3);
    Effect().Show(RewardKind::Speed, 430);
    Step(1.4);
    // Only the first of the three shield icons has landed by now, so one shield is counted and two
    // are still on their way.
    EXPECT_EQ(GameData::Shield(), 5 + 1);
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Shield(), 5 + 3);
    EXPECT_EQ(GameData::Speed(), 5 + 430);
    EXPECT_EQ(GameData::Diamond(), 9000);
}

TEST_F(WalletEffect, APurchaseCountsTheDebitsUnderWayAndNotTheCredits) {
    Effect().Show(RewardKind::Coins, 50000);
    EXPECT_TRUE(Effect().Spend(7000));
    // Of 9000 coins 7000 are already leaving, so 2000 can still be spent. 2001 is refused although
    // 50000 are coming in, and a negative price is refused too.
    EXPECT_FALSE(Effect().Spend(2001));
    EXPECT_FALSE(Effect().Spend(-1));
    EXPECT_TRUE(Effect().Spend(2000));
    Step(2);
    EXPECT_EQ(GameData::Diamond(), 0);
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 50000);
}

TEST_F(WalletEffect, WhatWasShownIsSettledOnceWheneverTheGameIsLeft) {
    int rounds = 0;
    // The waits cut the animation at different stages: nothing has landed at 0, the debit has at
    // 1.7, and the credit as well at 2.7.
    for (const double seconds : {0.0, 1.35, 1.7, 2.7}) {
        Effect().Show(RewardKind::Coins, 300);
        Effect().Show(RewardKind::Shield, 3);
        ASSERT_TRUE(Effect().Spend(100));
        Step(seconds);
        if (++rounds % 2 == 0) LeaveHome();
        Restart();
        OpenHome();
        // Balances carry over from round to round, each adding 300 - 100 = 200 coins, so the
        // fourth ends at 9800 coins and 17 shields.
        EXPECT_EQ(GameData::Diamond(), 9000 + 200 * rounds) << seconds;
        EXPECT_EQ(GameData::Shield(), 5 + 3 * rounds) << seconds;
    }
}

TEST_F(WalletEffect, WhatAKilledRunPromisedIsSettledByTheNext) {
    LeaveHome();
    Wallet::Promise(RewardKind::Coins, 300);
    Wallet::Promise(RewardKind::Coins, -7000);
    Wallet::Promise(RewardKind::Speed, 2);
    AfterLevel::coinColleted.Add(660);
    // The second run shows that settling used the promises up: both runs must read 2960 coins.
    for (int run = 0; run < 2; ++run) {
        Restart();
        OpenHome();
        EXPECT_EQ(GameData::Diamond(), 9000 + 300 - 7000 + 660);
        EXPECT_EQ(GameData::Speed(), 5 + 2);
    }
}

TEST_F(WalletEffect, APromiseStaysWithItsAccount) {
    Wallet::Promise(RewardKind::Coins, 300);
    // Logging on switches to another balance, which reads 0. Settling there must neither pay the
    // promise nor drop it, as the 300 coins still arrive after logging off.
    Static<AccountLink>().loggedOn = true;
    Wallet::SettleAll();
    EXPECT_EQ(GameData::Diamond(), 0);
    Static<AccountLink>().loggedOn = false;
    Wallet::SettleAll();
    EXPECT_EQ(GameData::Diamond(), 9300);
}

TEST_F(WalletEffect, StarsLandOneByOneAndThenTheLevelsCoinsAreCounted) {
    ArriveAfterWin(2, 3, 660);
    Step(1.4);
    EXPECT_TRUE(Shows("0/10"));
    Step(0.2);
    EXPECT_TRUE(Shows("1/10"));
    Step(0.8);
    EXPECT_TRUE(Shows("3/10"));
    EXPECT_FALSE(Shows("+ 660"));
    Step(0.3);
    EXPECT_TRUE(Shows("+ 660"));
    Step(kUntilSettled);
    EXPECT_EQ(GameData::Diamond(), 9660);

    LeaveHome();
    EXPECT_EQ(GameData::Diamond(), 9660);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 3);
}

}  // namespace
}  // namespace frostrow
