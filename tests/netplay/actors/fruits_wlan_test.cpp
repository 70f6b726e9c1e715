/*
 * Follows fruits and stars through networked levels: how the kinds move, how a bite is scored and
 * how the HUD answers. A touch that happens on the guest alone does not count, and the fruit
 * returns there. The levels are one-line drawings in which o marks a place of the first wave and p
 * one of the second, and the fruit kinds are listed wave by wave.
 */
#include "netplay/actors/fruits_wlan.h"

#include <gmock/gmock.h>

#include "core/events/achievements.h"
#include "netplay/actors/star_collect.h"
#include "netplay/hud/ui_fruit_level.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;
using enum DirectionIce;
using testing::ElementsAre;
using NetworkedFruit = NetworkedLevelTest;

FruitBaseWLan& Fruit() { return *Ref(Find<FruitBaseWLan>()); }

TEST_F(NetworkedFruit, AWalkerStaysInARowOfIceUntilItIsBroken) {
    PlayAlone("#1......o#", {FruitKind::Kiwi});
    UseIce(dir_Right);
    Run(1);
    const Vec2 frozenAt = Fruit().Position();
    Run(2);
    EXPECT_EQ(Fruit().Position(), frozenAt);
    EXPECT_EQ(Fruit().skelectionAnimation->Current(), "idle");

    // The call that laid the row breaks it when ice lies ahead, and so sets the fruit free.
    UseIce(dir_Right);
    RunUntil([&] { return Fruit().Position() != frozenAt; });
    EXPECT_EQ(Fruit().skelectionAnimation->Current(), "di_chuyen");
}

TEST_F(NetworkedFruit, APineappleHopsOverAWallOutOfReachOnBothDevices) {
    lan.network.SetDelay(0.1);
    PlayTogether("#1###o.#..###2#", {FruitKind::Pineapple});
    // The host is looked at first because the guest sees the hop about 0.1 s later. In the other
    // order the host's fruit could already be past the wall at x 7.5.
    for (const bool host : {true, false}) {
        host ? UseHost() : UseGuest();
        RunUntil([] { return std::abs(Fruit().Position().x - 7.5f) < 0.1f; });
        EXPECT_EQ(Fruit().skelectionAnimation->Current(), "bay");
        EXPECT_FALSE(Fruit().collider->IsEnabled());
    }
    RunUntil([] { return Fruit().collider->IsEnabled(); });
    EXPECT_EQ(Fruit().skelectionAnimation->Current(), "di_chuyen");
}

TEST_F(NetworkedFruit, ACherryTeleportsAlikeOnBothDevices) {
    PlayTogether("#12#o......#", {FruitKind::Cherry}, "teleport_area = { columns = [7, 10], rows = [2, 2] }");
    // The fruit is drawn at x 4.5 and the area begins at column 7, so x beyond 5 means that it has
    // jumped.
    RunUntil([] { return Fruit().Position().x > 5; });
    Run(0.1f);
    EXPECT_EQ(On(lan.guest, [] { return Fruit().Position(); }), Fruit().Position());
}

TEST_F(NetworkedFruit, TheGuestsBiteScoresOnceFeedsTheMissionsAndBringsTheNextWave) {
    PlayTogether("#1.p.o2#", {FruitKind::Banana, FruitKind::Orange});
    UseGuest();
    std::vector<int> fed;
    Static<Achievements::Feed>().progress.Connect(Me(), [&fed](int id, int) { fed.push_back(id); });
    Walk(dir_Left);
    Run(1);

    // A bite reported twice would add further ids and fail here.
    EXPECT_THAT(fed, ElementsAre(Achievements::kBanana, Achievements::kDailyBanana));
    EXPECT_EQ(Level().scorelevel, 8);
    EXPECT_EQ(Fruit().kind, FruitKind::Orange);
    const UIFruitLevel& bar = *Find<UIFruitLevel>();
    EXPECT_EQ(bar.checkFruit->Parent(), bar.listFruitUI[1].Get());
}

TEST_F(NetworkedFruit, OneThatOnlyTheGuestTouchedComesBack) {
    PlayTogether("#1.o.2#");
    UseGuest();
    const Vec2 home = Fruit().Position();
    Fruit().SetPosition(Me().Position());
    Run(0.1f);
    EXPECT_EQ(Fruit().skelectionAnimation->Current(), "die");

    // The fruit has to leave the player before it returns, or it would be touched again at once.
    Fruit().SetPosition(home);
    Run(2.5f);
    EXPECT_EQ(Fruit().skelectionAnimation->Current(), "idle");
    Walk(dir_Left, 2);
    RunUntil([] { return Level().isVictory; });
}

TEST_F(NetworkedFruit, AStarTakenAloneFliesIntoTheHud) {
    PlayAlone("#1**.#");
    Walk(dir_Right, 2);
    Run(1);
    std::vector<bool> shown;
    for (const Ref<Object>& star : Level().starCountUI->images) shown.push_back(star->IsActive());
    EXPECT_THAT(shown, ElementsAre(true, true, false));
    EXPECT_EQ(Find<StarCollect>(), nullptr);
}

}  // namespace
}  // namespace frostrow
