/*
 * Drives players through small maps, alone or as host and guest, and checks walking, ice, shields,
 * speed, death and revival. In the two-player tests UseHost and UseGuest choose which device Me,
 * Partner and IceCells refer to, so one event can be compared on both. The network delay makes the
 * devices differ for a moment, and a test has to run some time before it looks at the other side.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "play/rules/ice.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using enum DirectionIce;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using NetworkedPlayer = NetworkedLevelTest;

// Cells are one unit wide and positions are their centres, so 1 stands at x = 1.5 and 2 at x =
// 5.5, with three free cells between them.
constexpr std::string_view kCorridor = "#1...2#";

TEST_F(NetworkedPlayer, BuildsARowThatStopsItAndBreaksItAgain) {
    PlayAlone(kCorridor);
    UseIce(dir_Up);
    EXPECT_THAT(IceCells(), IsEmpty());
    EXPECT_TRUE(Me().canMove) << "a request against a wall is cancelled";

    Walk(dir_Right, 2);
    UseIce(dir_Right);
    // From x = 3.5 the row fills the cells up to the wall, and the step right that follows is
    // blocked.
    EXPECT_THAT(IceCells(), ElementsAre(Vec2{4.5f, 1.5f}, Vec2{5.5f, 1.5f}));
    Walk(dir_Right);
    EXPECT_EQ(Me().Position(), (Vec2{3.5f, 1.5f}));

    // Facing ice, the same request breaks the row instead of building one, which opens the way to
    // x = 5.5.
    UseIce(dir_Right);
    Run(1);
    Walk(dir_Right, 2);
    EXPECT_EQ(Me().Position(), (Vec2{5.5f, 1.5f}));
}

TEST_F(NetworkedPlayer, AnIceRequestRightAfterTheLastOneEndedAlsoEnds) {
    PlayAlone(kCorridor);
    Me().direction = dir_Right;
    Me().CAIce();
    RunUntil([] { return Me().action == PlayerAction::create_Ice; });
    RunUntil([] { return Me().action == PlayerAction::idle; });
    // Clears the first row, so that the second request builds again. It is made as soon as the
    // action is back to idle, and it too must end and give movement back.
    for (Ice* block : FindAll<Ice>()) block->Vanish();
    Me().CAIce();
    Run(2);
    EXPECT_TRUE(Me().canMove);
}

TEST_F(NetworkedPlayer, AShieldTakesOneTouchAndTheNextKills) {
    PlayAlone(kCorridor);
    Tap("ControllUISettingWLan.SheildCLick");
    Strike();
    EXPECT_FALSE(Me().isDie);
    EXPECT_FALSE(Me().shield->IsActive());
    EXPECT_FALSE(WLanKorvel::UIControllerWLan::Instance().timeShield->IsActive());

    Strike();
    EXPECT_TRUE(Me().isDie);
    EXPECT_EQ(Ports().device.vibrations, 1);
    Walk(dir_Right);
    // Keys do nothing once the player is dead.
    EXPECT_EQ(Me().Position(), (Vec2{1.5f, 1.5f}));
    WaitForPage("Revive");
}

TEST_F(NetworkedPlayer, ASoloReviveReturnsToTheStartAndClearsTheIceThere) {
    PlayAlone(kCorridor);
    Walk(dir_Right, 2);
    UseIce(dir_Left);
    Strike();
    Tap("UIControllerWLan.ReveiveAds");
    Run(0.5f);
    EXPECT_FALSE(Me().isDie);
    EXPECT_EQ(Me().Position(), (Vec2{1.5f, 1.5f}));
    // The row covered x = 2.5 and the start at 1.5. Only the block on the start is removed, so
    // that the player does not come back inside ice.
    EXPECT_THAT(IceCells(), ElementsAre(Vec2{2.5f, 1.5f}));
}

TEST_F(NetworkedPlayer, ASpeedItemThatRunsOutInDeathEndsAtTheRevive) {
    // Short enough to run out before the revive page's count revives the player.
    GameData::TimeSpeed.Set(3);
    PlayAlone(kCorridor);
    Tap("ControllUISettingWLan.SpeedClick");
    Strike();
    EXPECT_EQ(Me().moveSpeed, 6);
    // Outlasts the three seconds of the item while the player is still dead, so its end has to be
    // made up for at the revival: speed falls from 6 to 3.5 and the flag is cleared.
    Run(GameData::TimeSpeed() + 1);
    EXPECT_TRUE(Me().isDie);
    Level().Revive();
    Run(0.1f);
    EXPECT_EQ(Me().moveSpeed, 3.5f);
    EXPECT_FALSE(Level().playerhaveSpeed);
}

TEST_F(NetworkedPlayer, TheOtherDeviceSeesItsStepsSpeedAndIce) {
    lan.network.SetDelay(0.1);
    PlayTogether(kCorridor);
    UseGuest();
    Tap("ControllUISettingWLan.SpeedClick");
    Walk(dir_Left);
    UseIce(dir_Left);
    // The guest steps from 5.5 to 4.5 and builds leftwards. The row stops before the host at 1.5.
    const std::vector<Vec2> row{{2.5f, 1.5f}, {3.5f, 1.5f}};
    EXPECT_EQ(IceCells(), row);
    // The speed item belongs to its user: the host's copy here keeps the normal pace, as does the
    // host itself below.
    EXPECT_EQ(Partner().moveSpeed, 3.5f);

    UseHost();
    // Longer than the network delay of 0.1, so the guest's step, speed and ice have reached the
    // host.
    Run(0.3f);
    EXPECT_EQ(IceCells(), row);
    EXPECT_EQ(Partner().Position(), (Vec2{4.5f, 1.5f}));
    EXPECT_EQ(Partner().skelectionAnimation->Current(), "idle_trai");
    EXPECT_TRUE(Partner().skelectionAnimation->ghostTrail);
    EXPECT_EQ(Me().moveSpeed, 3.5f);
}

TEST_F(NetworkedPlayer, EveryDeviceShowsItsWalkDownSlowerThanTheOtherWays) {
    lan.network.SetDelay(0.1);
    PlayTogether(R"(
        #####
        #1.2#
        #...#
        #####)");
    // The pace at which each walk shows on the guest, and on its copy on the host.
    std::map<std::string, std::set<float>> paces;
    const auto note = [&paces](const Player& player) {
        const Rig& rig = *player.skelectionAnimation;
        // Walking clips alone are noted. The set keeps each distinct pace, so a single frame at a
        // wrong one adds a second value and fails the test.
        if (rig.Current().starts_with("di_")) paces[rig.Current()].insert(rig.timeScale);
    };
    UseGuest();
    // One step each way leads round a block of two by two cells, so no walk is stopped by a wall
    // or by the host.
    for (const KeyCode arrow : {KeyCode::Down, KeyCode::Left, KeyCode::Up, KeyCode::Right}) {
        Press(arrow);
        for (int frame = 0; frame < 60; ++frame) {
            lan.RunFrames();
            On(lan.guest, [&] { note(Me()); });
            On(lan.host, [&] { note(Partner()); });
        }
    }
    using Paces = std::set<float>;
    EXPECT_THAT(paces, ElementsAre(Pair("di_len", Paces{1.7f}), Pair("di_phai", Paces{1.7f}),
                                   Pair("di_trai", Paces{1.7f}), Pair("di_xuong", Paces{1.5f})));
}

TEST_F(NetworkedPlayer, ADeathWhileAnIceRequestIsOnItsWayStaysADeath) {
    lan.network.SetDelay(0.1);
    PlayTogether(kCorridor);
    UseGuest();
    Me().direction = dir_Left;
    Me().CAIce();
    // The strike falls before the delayed answer to the ice request can arrive. That answer must
    // not turn the dead player idle or let it move again.
    Strike();
    Run(1.5f);
    EXPECT_EQ(Me().action, PlayerAction::die);
    EXPECT_FALSE(Me().canMove);
}

TEST_F(NetworkedPlayer, RevivedInCompanyItKeepsItsPlaceUnderAShortShieldAndFreeOfIce) {
    lan.network.SetDelay(0.1);
    PlayTogether(kCorridor);
    UseGuest();
    Walk(dir_Left);
    Strike();
    UseHost();
    UseIce(dir_Right);
    EXPECT_TRUE(Partner().isDie);
    // The row runs from 2.5 to 5.5, through the cell at 4.5 where the guest lies dead, since a
    // dead player does not stop ice.
    EXPECT_EQ(IceCells().size(), 4U);

    UseGuest();
    GameData::Diamond.Set(3000);
    Tap("UIControllerWLan.ReviveCoin");
    Run(0.3f);
    // Revival takes away just the block at 4.5, under the guest, and both devices must agree on
    // the rest.
    const std::vector<Vec2> rest{{2.5f, 1.5f}, {3.5f, 1.5f}, {5.5f, 1.5f}};
    EXPECT_EQ(IceCells(), rest);
    UseHost();
    EXPECT_EQ(IceCells(), rest);
    EXPECT_FALSE(Partner().isDie);
    // The host sees the shield on its copy of the guest, and sees it gone three seconds later.
    EXPECT_TRUE(Partner().shield->IsActive());
    Run(3);
    EXPECT_FALSE(Partner().shield->IsActive());
}

}  // namespace
}  // namespace frostrow
