/*
 * Grows and breaks rows of ice in small mazes drawn as text, moves time on in measured steps, and
 * checks cells, sounds, posted events and open paths. A maze is opened or loaded first, because
 * Rows() reads the level in play. Rows of cells count from the bottom, so CellCentre(1, 1) is the
 * inner corner at the bottom left.
 */
#include "play/rules/ice_rows.h"

#include <gmock/gmock.h>

#include "engine/path/path_graph.h"
#include "play/rules/ice.h"
#include "support/local_level.h"

namespace frostrow {
namespace {

using enum DirectionIce;
using testing::ElementsAre;
using testing::IsEmpty;

class IceRowsTest : public LocalLevelTest {
protected:
    static IceRows& Rows() { return *Level().rows; }
    static long Breaking() { return std::ranges::count_if(FindAll<Ice>(), &Ice::IsLeaving); }
};

TEST_F(IceRowsTest, ARowGrowsBlockByBlockOverFruitUpToTheWall) {
    Open(R"(
        ########
        #1..o..#
        ########)");
    TakeHeard();
    Rows().Build(CellCentre(2, 1), dir_Right);

    std::vector<std::size_t> counts;
    // Samples fall at 0.02, 0.06, 0.10, 0.14, 0.18 and 0.22 s. The row covers columns 2 to 6, so
    // five samples each find one block more and the sixth finds no growth into the wall.
    for (int sample = 0; sample < 6; ++sample) {
        Step(sample == 0 ? 0.02 : 0.04);
        counts.push_back(IceCells().size());
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 5));
    EXPECT_EQ(IceCells().back(), CellCentre(6, 1));
    EXPECT_THAT(TakeHeard().sounds, ElementsAre("createIce"));
    EXPECT_FALSE(PathGraph::Active()->IsWalkable(CellCentre(6, 1)));
}

TEST_F(IceRowsTest, ARowStopsAtThePlayerAndNeverStartsOnAnObstacle) {
    Open(R"(
        #######
        #.1..=#
        #######)");
    TakeHeard();
    // Column 0 is wall, column 2 holds the player and column 5 ice.
    for (const int column : {0, 2, 5}) Rows().Build(CellCentre(column, 1), dir_Left);
    Step(1);
    EXPECT_THAT(TakeHeard().sounds, IsEmpty());

    Rows().Build(CellCentre(4, 1), dir_Left);
    Step(1);
    EXPECT_THAT(IceCells(), ElementsAre(CellCentre(3, 1), CellCentre(4, 1), CellCentre(5, 1)));
}

TEST_F(IceRowsTest, ABreakWhereNoBlockIsSoundsAFrameLaterAndStillReports) {
    Open(R"(
        #####
        #1.=#
        #####)");
    TakeHeard();
    Posted(EventID::DestroyIceComplete);
    Rows().Break(CellCentre(2, 1), dir_Right);
    EXPECT_THAT(TakeHeard().sounds, IsEmpty());
    Step(0.02);
    EXPECT_THAT(TakeHeard().sounds, ElementsAre("destroyIce"));
    EXPECT_EQ(Posted(EventID::DestroyIceComplete), 1);
    Step(1);
    EXPECT_THAT(IceCells(), ElementsAre(CellCentre(3, 1))) << "the break ends at the empty cell";
}

TEST_F(IceRowsTest, ChangersBendARowAsItGrowsAndAsItBreaks) {
    Load(R"(
        #######
        #.v<..#
        #.....#
        ##.^..#
        #1.####
        #######)");
    Rows().Build(CellCentre(5, 2), dir_Left);
    Step(1);
    // Leftwards from (5, 2) the row meets ^ at (3, 2), climbs to < at (3, 4), turns to v at (2, 4)
    // and drops to (2, 1), above the border. The changers' own cells freeze too.
    EXPECT_THAT(IceCells(), ElementsAre(CellCentre(2, 1), CellCentre(2, 2), CellCentre(3, 2),
                                        CellCentre(4, 2), CellCentre(5, 2), CellCentre(2, 3),
                                        CellCentre(3, 3), CellCentre(2, 4), CellCentre(3, 4)));

    Posted(EventID::DestroyIceComplete);
    Rows().Break(CellCentre(5, 2), dir_Left);
    Step(2);
    EXPECT_THAT(IceCells(), IsEmpty());
    // Three changers cut the path into four straight stretches, and each stretch posts its own
    // completion.
    EXPECT_EQ(Posted(EventID::DestroyIceComplete), 4);
}

TEST_F(IceRowsTest, OnlyALocalBreakThatDoesNotGoLeftWaitsBeforeItsFirstBlock) {
    struct Case {
        LevelEngine engine;
        int column;
        DirectionIce direction;
        int brokenAtOnce;
    };
    for (const Case& c : {Case{LevelEngine::Local, 5, dir_Left, 1}, Case{LevelEngine::Local, 2, dir_Right, 0},
                          Case{LevelEngine::Networked, 2, dir_Right, 1}}) {
        Load(R"(
            ########
            #1====.#
            ########)");
        Level().Owner().Add<IceRows>(c.engine).Break(CellCentre(c.column, 1), c.direction);
        EXPECT_EQ(Breaking(), c.brokenAtOnce);
        Step(0.06);
        // The counts go from 1, 0 and 1 to 3, 2 and 3. Four blocks stand in line, so the row's end
        // cannot cut them short.
        EXPECT_EQ(Breaking(), c.brokenAtOnce + 2);
    }
}

TEST_F(IceRowsTest, ShardsBlockForASecondAndTheBlockIsThenUsedAgain) {
    Load(R"(
        ####
        #1.#
        ####)");
    const Vec2 cell = CellCentre(2, 1);
    Rows().Build(cell, dir_Right);
    Step(0.1);
    Ice& block = *Find<Ice>();
    block.DestroyCreateIce();
    Step(0.9);
    // A second hit at 0.9 s must not start the wait anew: the cell still opens at 1.0 s.
    block.DestroyCreateIce();
    EXPECT_TRUE(Probe(cell, Mask::kStopsIce));
    EXPECT_FALSE(block.sprite->IsActive());
    Step(0.1);
    EXPECT_TRUE(PathGraph::Active()->IsWalkable(cell));

    Rows().Build(cell, dir_Right);
    Step(2);
    EXPECT_THAT(FindAll<Ice>(), ElementsAre(&block));
    EXPECT_TRUE(block.sprite->IsActive());
}

TEST_F(IceRowsTest, ABreakPassesChangersThatFaceEachOtherOnce) {
    Load(R"(
        #####
        #1>>#
        #####)");
    // The parser refuses changers that face each other as a loop, so one is turned after loading.
    FindAll<IteamChangerDirection>().back()->directionItem = dir_Left;
    Posted(EventID::DestroyIceComplete);
    Rows().Break(CellCentre(2, 1), dir_Right);
    Step(2);
    // The first stretch and one more from each changer make three; without a limit the break would
    // bounce between them for ever.
    EXPECT_EQ(Posted(EventID::DestroyIceComplete), 3);
}

}  // namespace
}  // namespace frostrow
