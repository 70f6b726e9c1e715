/*
 * Checks the board made from a level from two sides: the walls that probes hit once BuildBoard has
 * run, and the pictures that BoardLayout chooses without building any objects. The same notched
 * maze serves most tests because it holds a lone wall, a wall with three open sides and a buried
 * one.
 */
#include "scenes/level/board.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/ports/assets.h"
#include "play/rules/layers.h"
#include "play/rules/level_file.h"
#include "scenes/level/board_layout.h"
#include "support/drawn_level.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using BoardTest = RuntimeTest;

LevelData NotchedMaze() {
    return ParseLevel(DrawnLevel(R"(
        ########
        ###....#
        #1..#.o#
        #.#...##
        #.##...#
        ########)"));
}

// Row 0 is the bottom one. Pieces that stand off the centre of the column are left out by the
// exact comparison.
std::vector<std::string> WallPicturesAt(const BoardLayout& layout, int column, int row) {
    std::vector<std::string> pictures;
    for (const BoardPiece& piece : layout.rows[static_cast<std::size_t>(row)]) {
        if (piece.centre.x == CellCentre(column, row).x) pictures.push_back(piece.picture);
    }
    return pictures;
}

TEST_F(BoardTest, ProbesFindEveryWallAndTheOutsideButNoFloor) {
    const LevelData level = NotchedMaze();
    BuildBoard(level);

    // Goes three cells past each side, so walls must also be found where the maze has no cells.
    constexpr int kBeyond = 3;
    for (int row = -kBeyond; row < level.height + kBeyond; ++row) {
        for (int column = -kBeyond; column < level.width + kBeyond; ++column) {
            const Vec2 cell = CellCentre(column, row);
            EXPECT_EQ(Probe(cell, {Layer::kWall}) != nullptr, level.IsWall(cell)) << column << ", " << row;
        }
    }
}

TEST_F(BoardTest, WallsJoinLoneOnesArePropsAndBuriedOnesBecomeLand) {
    const BoardLayout layout(NotchedMaze());

    // The letters name the sides without a joining wall. The wall at (2, 2) joins just the one
    // below it, hence "new". At (0, 2) the outside counts as open too.
    EXPECT_THAT(WallPicturesAt(layout, 2, 2), Contains("theme/edge/new@meadow"));
    EXPECT_THAT(WallPicturesAt(layout, 0, 2), Contains("theme/edge/ew@meadow"));
    EXPECT_THAT(WallPicturesAt(layout, 4, 3), Contains(HasSubstr("meadow/prop_")));
    EXPECT_THAT(WallPicturesAt(layout, 1, 5), IsEmpty());
    // The neighbour (1, 5) has no floor around it and became land, so this wall is open to the
    // west. It stays a wall itself because the floor at (3, 4) touches its corner.
    EXPECT_THAT(WallPicturesAt(layout, 2, 5), Contains("theme/edge/nw@meadow"));
}

TEST_F(BoardTest, DecorationRepeatsAndLeavesTheGamesChanceAlone) {
    // This is a copy, taken before the layouts. One draw from the shared generator by either
    // layout would put the two out of step.
    Random untouched = Random::Shared();
    const BoardLayout first(NotchedMaze());
    const BoardLayout second(NotchedMaze());

    EXPECT_EQ(first.ground, second.ground);
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_EQ(Random::Shared().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(BoardTest, EveryThemeHasAllItsPictures) {
    LevelData level = LoadLevel(Use<Assets>(), "Map1");
    std::set<std::string> files;
    for (std::size_t theme = 0; theme < kThemeNames.size(); ++theme) {
        level.theme = static_cast<Theme>(theme);
        BoardLayout layout(level);
        layout.rows.push_back(layout.ground);
        for (const auto& pieces : layout.rows) {
            // What follows the @ is not part of the file name: "theme/edge/new@meadow" is looked
            // up as "art/theme/edge/new.svg".
            for (const BoardPiece& piece : pieces)
                files.insert(piece.picture.substr(0, piece.picture.find('@')));
        }
    }
    for (const std::string& file : files) EXPECT_TRUE(Use<Assets>().Find("art/" + file + ".svg")) << file;
}

}  // namespace
}  // namespace frostrow
