/*
 * Puts fruits into small levels drawn as text and checks what they score, how waves follow each
 * other, how each kind moves and what ice does to it. Movement is mostly judged by Watch, which
 * runs the game for a while and gathers the columns in which the fruit was seen, so a test fixes
 * where a fruit may go and not when. Columns count from zero.
 */
#include "play/actors/fruits.h"

#include <set>

#include <gmock/gmock.h>

#include "core/events/achievements.h"
#include "engine/path/path_graph.h"
#include "play/actors/fruit_manager.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_widgets.h"
#include "play/rules/ice.h"
#include "support/local_level.h"

namespace frostrow::Tundrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FruitsTest : public LocalLevelTest {
protected:
    // Looked up anew on each call, so no reference outlasts the level that a later Load replaces.
    static FruitBase& TheFruit() { return *Ref(Find<FruitBase>()); }
    static void LayIce(Vec2 cell) { Level().rows->Build(cell, Direction::dir_Up); }

    // The columns that the fruit is seen in.
    std::set<int> Watch(double seconds) {
        std::set<int> columns;
        // The condition never holds, so the whole time runs and the lambda serves as a hook for
        // each check. The cast cuts 3.7 to column 3, and the set keeps each column once, in rising
        // order, which the ElementsAre checks rely on.
        drive.StepUntil(
            [&columns] {
                columns.insert(static_cast<int>(TheFruit().Position().x));
                return false;
            },
            seconds);
        return columns;
    }

    std::vector<int> EatOne(FruitKind kind, bool isTutorial) {
        Load(R"(
            ####
            #1o#
            ####)",
             {kind});
        // The flag and the listener must both be in place before the walk, as its single step eats
        // the fruit.
        ControllUISetting::Instance().isTutorial = isTutorial;
        std::vector<int> fed;
        Static<Achievements::Feed>().progress.Connect(Level(), [&fed](int id, int) { fed.push_back(id); });
        Walk("R");
        return fed;
    }
};

TEST_F(FruitsTest, EachKindScoresAndFeedsItsAchievements) {
    // With the drawn level's bonus of 60 percent.
    const std::tuple<FruitKind, int, int, int> kinds[] = {
        {FruitKind::Banana, 8, 3, 31},     {FruitKind::Grapes, 8, 5, 38}, {FruitKind::Watermelon, 8, 12, 40},
        {FruitKind::HamiMelon, 8, 6, 34},  {FruitKind::Kiwi, 16, 7, 35},  {FruitKind::Orange, 8, 8, 36},
        {FruitKind::Cherry, 24, 4, 32},    {FruitKind::Pear, 24, 9, 37},  {FruitKind::Strawberry, 16, 11, 39},
        {FruitKind::Pineapple, 16, 10, 33}};
    // The scores include the bonus: 5 points become 8, 10 become 16 and 15 become 24. The last two
    // numbers are the ids fed, in that order.
    for (const auto& [kind, score, lasting, daily] : kinds) {
        SCOPED_TRACE(NameOf(kind));
        EXPECT_THAT(EatOne(kind, false), ElementsAre(lasting, daily));
        EXPECT_EQ(Level().scorelevel, score);
    }
    // During a tutorial grapes feed nothing, while a kiwi still feeds both of its achievements.
    EXPECT_THAT(EatOne(FruitKind::Grapes, true), IsEmpty());
    EXPECT_THAT(EatOne(FruitKind::Kiwi, true), ElementsAre(7, 35));
}

TEST_F(FruitsTest, TheLastFruitOfAWaveBringsTheNextAndTheLastWaveTheVictory) {
    // The first wave is the two cells marked o, columns 2 and 5, and the second is p, column 3.
    // The first walk eats column 2 and crosses column 3 before its fruit is there, which leaves
    // one. The second eats column 5 and brings the next wave, and the way back to column 3 ends
    // the level.
    Open(R"(
        #######
        #1op.o#
        #######)");
    Posted(EventID::Victory);
    Walk("RR");
    EXPECT_EQ(FruitManager::Instance().fruitInMap, 1);

    Walk("RR");
    const UIFruit& row = *Find<UIFruit>();
    EXPECT_EQ(row.checkFruit->Parent(), row.listFruitUI[1].Get());
    EXPECT_EQ(Posted(EventID::Victory), 0);

    Walk("LL");
    EXPECT_EQ(Posted(EventID::Victory), 1);
    EXPECT_EQ(Player().skelectionAnimation->Current(), "win");
    WaitForScene("Menu");
}

TEST_F(FruitsTest, WalkersTurnAtWallsFreezeInIceAndWalkOnAfterIt) {
    for (const FruitKind kind : {FruitKind::Kiwi, FruitKind::Pear, FruitKind::Strawberry}) {
        SCOPED_TRACE(NameOf(kind));
        Load(R"(
            #######
            #1#o..#
            #######)",
             {kind});
        EXPECT_THAT(Watch(3), ElementsAre(3, 4, 5));

        // The walker may be between two cells, so the ice goes to the centre of the cell it is in.
        // The fruit's position must then equal that of the block.
        LayIce(PathGraph::CentreOf(TheFruit().Position()));
        Step(2);
        EXPECT_THAT(IceCells(), ElementsAre(TheFruit().Position()));
        EXPECT_EQ(TheFruit().skelectionAnimation->Current(), "idle");
        EXPECT_TRUE(Find<Ice>()->inIce->IsActive());

        Find<Ice>()->DestroyCreateIce();
        EXPECT_THAT(Watch(4), ElementsAre(3, 4, 5));
    }
}

TEST_F(FruitsTest, ABoxedInWalkerWaitsUntilASideOpens) {
    Load(R"(
        ######
        #1#o=#
        ######)",
         {FruitKind::Kiwi});
    // Wall on the left and ice in column 4 leave no way out; breaking the ice opens column 4
    // alone.
    EXPECT_THAT(Watch(2), ElementsAre(3));
    Find<Ice>()->DestroyCreateIce();
    EXPECT_THAT(Watch(2), ElementsAre(3, 4));
}

TEST_F(FruitsTest, APineappleHopsOneBlockOutOfReachAndStaysInTheMaze) {
    Load(R"(
        #########
        #1##o=..#
        #########)",
         {FruitKind::Pineapple});
    Step(0.45);
    EXPECT_EQ(TheFruit().Position(), CellCentre(4, 1));
    EXPECT_EQ(TheFruit().skelectionAnimation->Current(), "bay");

    // The hop is under way by now, so a player put right on the fruit does not eat it and the
    // score stays 0.
    Step(0.7);
    Player().SetPosition(TheFruit().Position());
    Step(0.02);
    EXPECT_EQ(Level().scorelevel, 0);
    // Takes the player off the fruit, since TheFruit would have nothing to find if it were eaten
    // during the watch. Column 5 is among those seen although ice lies there, because the fruit
    // passes over it.
    Player().Revive();
    EXPECT_THAT(Watch(30), ElementsAre(4, 5, 6, 7));
}

TEST_F(FruitsTest, ACherryTeleportsUntilItIsCaughtInIce) {
    // The area counts from 1, unlike the cells: columns 5 and 6 of row 2 are columns 4 and 5 of
    // row 1 here.
    Load(R"(
        #######
        #1o#..#
        #######)",
         {FruitKind::Cherry}, "teleport_area = { columns = [5, 6], rows = [2, 2] }");
    EXPECT_THAT(Watch(4.6), ElementsAre(2));
    EXPECT_EQ(TheFruit().skelectionAnimation->Current(), "teleport_bienmat");
    Step(0.2);
    // Column 2 is missing, as it lies outside the area: after its first jump the cherry does not
    // come back to it.
    EXPECT_THAT(Watch(60), ElementsAre(4, 5));

    // Waits until the cherry rests, so that the ice meets it in a settled cell and not in the
    // middle of a jump.
    WaitUntil("a rest", [] { return TheFruit().skelectionAnimation->Current() == "idle"; });
    LayIce(TheFruit().Position());
    Step(6);
    Find<Ice>()->DestroyCreateIce();
    // One column in 30 seconds: having been caught, the cherry stays put even after its ice is
    // broken.
    EXPECT_EQ(Watch(30).size(), 1);
}

TEST_F(FruitsTest, ACherryWithNowhereToGoStays) {
    Load(R"(
        #####
        #1o.#
        #####)",
         {FruitKind::Cherry}, "teleport_area = { columns = [4, 4], rows = [2, 2] }");
    WaitUntil("the first teleport", [] { return TheFruit().Position() == CellCentre(3, 1); });
    // The area holds a single cell, column 3. With the cherry put back in column 2 and ice on that
    // cell, no target is left.
    TheFruit().SetPosition(CellCentre(2, 1));
    LayIce(CellCentre(3, 1));
    EXPECT_THAT(Watch(12), ElementsAre(2));
}

}  // namespace
}  // namespace frostrow::Tundrel
