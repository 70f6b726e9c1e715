/*
 * Checks how skins are bought, tried and selected, both on the skin page and in the carousel on
 * the home screen. SkinSelected is the skin worn. During a trial LastSkinSelected keeps the owned
 * skin to go back to, and holds 100 when there is none to restore. A trial lasts through the time
 * away from home and ends on the next visit to the menu.
 */
#include "core/data/game_data.h"
#include "engine/ports/store.h"
#include "meta/skins/home_show_skin.h"
#include "meta/skins/select_skin_ui.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

constexpr const char* kBuy = "SelectSkinUI.BuySkinWithDiamond";

class Skins : public HomeJourney {
protected:
    // As after the first visit.
    Skins() { GameData::LastSkinSelected.Set(100); }

    void OpenSkinPage(int viewed) {
        OpenHome();
        Tap("UIMenuController.SkinClick");
        Tap(fmt::format("SelectSkinUI.ItemSkinClick:{}", viewed));
    }
};

TEST_F(Skins, ASkinIsBoughtOnceWithCoinsThePlayerHas) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 30000. The case of 90000 matters for the double tap, as a second purchase could
    // be afforded: 60000 must remain.
    for (const Case c : {Case{29999, false}, {30000, true}, {90000, true}}) {
        SCOPED_TRACE(c.coins);
        GameData::Diamond.Set(c.coins);
        // The unlock and the selection outlast a restart, so each case has to undo the one before.
        GameData::UnlockSkinFalse(5);
        GameData::SkinSelected.Set(0);
        Restart();
        OpenSkinPage(5);
        EXPECT_EQ(Offers(kBuy), c.bought);
        // A double tap, and a quick return to the home screen.
        Find<SelectSkinUI>()->BuySkinWithDiamond();
        // Direct calls reach the purchase even when the button is not offered, so with 29999 coins
        // it is the purchase itself that must refuse.
        Find<SelectSkinUI>()->BuySkinWithDiamond();
        Press(KeyCode::Escape);
        LeaveHome();
        EXPECT_EQ(GameData::IsUnlockedSkin(5), c.bought);
        EXPECT_EQ(GameData::SkinSelected(), c.bought ? 5 : 0);
        EXPECT_EQ(GameData::Diamond(), c.bought ? c.coins - 30000 : c.coins);
    }
}

TEST_F(Skins, TrialsKeepTheOwnedSkinUntilTheNextVisit) {
    GameData::UnlockSkin(2);
    GameData::SkinSelected.Set(2);
    OpenSkinPage(7);
    SetAds(Ads::CloseEarly);
    TapForVideo("SelectSkinUI.TrySkinAds");
    EXPECT_EQ(GameData::SkinSelected(), 2);

    SetAds(Ads::CloseAfterReward);
    TapForVideo("SelectSkinUI.TrySkinAds");
    Tap("SelectSkinUI.ItemSkinClick:8");
    TapForVideo("SelectSkinUI.TrySkinAds");
    EXPECT_EQ(GameData::SkinSelected(), 8);
    // The second trial starts while skin 7 is only on trial. The skin to restore must stay 2 and
    // not become 7.
    EXPECT_EQ(GameData::LastSkinSelected(), 2);
    EXPECT_EQ(Use<Store>().GetInt("achievement_progress27"), 2);

    LeaveHome();
    EXPECT_EQ(GameData::SkinSelected(), 8);
    Scenes::Load("Menu");
    WaitForScene("Menu");
    // Coming back to the menu restores skin 2 and sets the marker back to 100. Neither tried skin
    // has become owned.
    EXPECT_EQ(GameData::SkinSelected(), 2);
    EXPECT_EQ(GameData::LastSkinSelected(), 100);
    EXPECT_FALSE(GameData::IsUnlockedSkin(7) || GameData::IsUnlockedSkin(8));
}

TEST_F(Skins, TheCarouselWrapsAndOffersWhatFitsEachSkin) {
    GameData::UnlockSkin(5);
    GameData::SkinSelected.Set(10);
    OpenHome();
    HomeShowSkin& carousel = HomeShowSkin::Instance();
    // The skin being worn needs neither a select nor a try button.
    EXPECT_FALSE(carousel.selectBtn->IsActive() || carousel.tryAdsBtn->IsActive());
    Tap("HomeShowSkin.NextSkin");
    EXPECT_TRUE(Offers("HomeShowSkin.SelectSkin"));
    Tap("HomeShowSkin.PreSkin");
    // The first step back returns to skin 10, the second reaches a locked skin, which is offered
    // for a video.
    Tap("HomeShowSkin.PreSkin");
    EXPECT_TRUE(Offers("HomeShowSkin.TrySkinAds"));
    EXPECT_FALSE(Offers("HomeShowSkin.SelectSkin"));
    // From one place before skin 10, three steps lead to the second place after it, which is skin
    // 5.
    for (int step = 0; step < 3; ++step) Tap("HomeShowSkin.NextSkin");
    Tap("HomeShowSkin.SelectSkin");
    EXPECT_EQ(GameData::SkinSelected(), 5);
}

TEST_F(Skins, TheCarouselsBuyOpensTheSkinPageAtTheSkinShown) {
    GameData::Diamond.Set(30000);
    OpenHome();
    Tap("HomeShowSkin.NextSkin");
    Tap("HomeShowSkin.BuySkin");
    Step(0.5);
    EXPECT_EQ(State().page, "Shop");
    // Buying is possible straight away, without picking an item first, because the page opens at
    // the skin the carousel showed.
    EXPECT_TRUE(Offers(kBuy));
    Tap(kBuy);
    Step(kUntilSettled);
    EXPECT_TRUE(GameData::IsUnlockedSkin(5));
    EXPECT_EQ(GameData::SkinSelected(), 5);
    EXPECT_EQ(GameData::Diamond(), 0);
}

}  // namespace
}  // namespace frostrow
