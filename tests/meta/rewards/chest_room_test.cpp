/*
 * Plays a tiny level up to the reward page and checks how keys, chests and the video offer depend
 * on each other. A key opens one chest, an empty key count opens none, and one rewarded video
 * refills the keys. Many steps call GiftClick directly instead of tapping, so that the chest's own
 * guard is tested and not just the state of its button.
 */
#include "core/data/game_data.h"
#include "meta/rewards/best_reward_ui.h"
#include "meta/rewards/open_gift.h"
#include "play/level/hud_rows.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using AdKind = ScriptedAds::Kind;
using enum DirectionIce;

class ChestRoom : public NetworkedLevelTest {
protected:
    void Enter() {
        GameData::Key.Set(3);
        PlayAlone("#1o*#");
        // Two steps right lead from 1 over o onto *, and the reward page opens after that.
        Walk(dir_Right, 2);
        WaitForPage("BestReward");
        Run(kUntilAdsAreReady);
    }

    // A prize raises one of these three balances, so an unchanged sum proves that nothing was
    // paid, whatever the draw.
    static int Stock() { return GameData::Diamond() + GameData::Shield() + GameData::Speed(); }
    static std::string Chest(int index) { return "OpenGift.GiftClick:" + std::to_string(index); }
};

TEST_F(ChestRoom, EachKeyOpensOneChestAndTheKeysForAVideoAreOfferedOnce) {
    Enter();
    for (int index = 0; index < 3; ++index) {
        Tap(Chest(index));
        const int paid = Stock();
        // A second click on an open chest must neither pay nor take a key: the count goes 2, 1, 0
        // over the three rounds.
        FindAll<OpenGift>().at(index)->GiftClick();
        EXPECT_EQ(Stock(), paid);
        EXPECT_EQ(GameData::Key(), 2 - index);
    }
    EXPECT_EQ(BestRewardUI::Instance().key.at(0)->alpha, 0.5f);
    for (const Ref<Image>& slot : FindAll<Tundrel::Key>().at(0)->key) EXPECT_EQ(slot->color.a, 0.5f);

    // No key, no chest.
    const int paid = Stock();
    FindAll<OpenGift>().at(3)->GiftClick();
    EXPECT_EQ(Stock(), paid);
    EXPECT_NE(Pressable(Chest(3)), nullptr);

    // Without ReceivedReward between Displayed and Hidden the video earns no keys, and the offer
    // stays for another try.
    Ports().ads.onShow = {AdKind::Displayed, AdKind::Hidden};
    Tap("BestRewardUI.GetKey");
    Run(2);
    EXPECT_EQ(GameData::Key(), 0);
    EXPECT_NE(Pressable("BestRewardUI.GetKey"), nullptr);

    Ports().ads.onShow = {AdKind::Displayed, AdKind::ReceivedReward, AdKind::Hidden};
    Run(kUntilAdsAreReady);
    Tap("BestRewardUI.GetKey");
    Run(1);
    EXPECT_EQ(GameData::Key(), 3);
    EXPECT_EQ(Pressable("BestRewardUI.GetKey"), nullptr);

    for (int index = 3; index < 6; ++index) Tap(Chest(index));
    EXPECT_EQ(GameData::Key(), 0);
    // The offer does not return when the keys run out a second time.
    EXPECT_EQ(Pressable("BestRewardUI.GetKey"), nullptr);
}

TEST_F(ChestRoom, APrizeFollowsTheDraw) {
    // Both ends of each band are tried: coins from 0 to 60, shields from 61 to 80, speed from 81
    // to 99.
    for (const auto& [draw, kind] : {std::pair{0, RewardKind::Coins},
                                     {60, RewardKind::Coins},
                                     {61, RewardKind::Shield},
                                     {80, RewardKind::Shield},
                                     {81, RewardKind::Speed},
                                     {99, RewardKind::Speed}}) {
        EXPECT_EQ(OpenGift::PrizeFor(draw).kind, kind) << draw;
    }
}

}  // namespace
}  // namespace frostrow
