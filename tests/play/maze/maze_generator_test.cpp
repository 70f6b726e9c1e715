/*
 * Walks through generated mazes to prove that each is a spanning tree: every cell can be reached
 * and no two cells are joined by two ways. Explore starts in one corner, notes the cells it
 * reaches and returns the number of open sides it saw, which the test compares with the number
 * that a tree must have.
 */
#include "play/maze/maze_generator.h"

#include <set>

#include "play/maze/maze_difficulty.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using enum MazeGenerationAlgorithm;
using Reached = std::set<std::pair<int, int>>;

// Counts each passage from both ends. Leaving by a gap in the border throws.
int Explore(const Maze& maze, int row, int column, Reached& reached) {
    const MazeCell& cell = maze.at(row).at(column);
    // A cell seen before adds nothing, which ends the walk in a loop. The caller has already
    // counted the passage that led here.
    if (!reached.emplace(row, column).second) return 0;
    int passages = 0;
    for (const auto& [wall, up, right] : {std::tuple{cell.wallRight, 0, 1},
                                          {cell.wallFront, 1, 0},
                                          {cell.wallLeft, 0, -1},
                                          {cell.wallBack, -1, 0}}) {
        if (!wall) passages += 1 + Explore(maze, row + up, column + right, reached);
    }
    return passages;
}

using MazeGeneratorTest = RuntimeTest;

TEST_F(MazeGeneratorTest, EveryGeneratorJoinsAllCellsWithoutALoop) {
    for (const auto algorithm : {PureRecursive, RecursiveTree, RandomTree, OldestTree, RecursiveDivision}) {
        for (const MazeDifficulty& size : kMazeDifficulties) {
            for (int draw = 0; draw < 10; ++draw) {
                SCOPED_TRACE(static_cast<int>(algorithm));
                const int cells = size.rows * size.columns;
                Reached reached;
                // A tree of n cells has n - 1 passages, each counted twice: 9 cells give 16. A
                // loop would raise the sum, and a wall open on one side only would make its
                // passage count once.
                ASSERT_EQ(Explore(GenerateMaze(algorithm, size.rows, size.columns), 0, 0, reached),
                          2 * (cells - 1));
                ASSERT_EQ(std::ssize(reached), cells);
            }
        }
    }
}

}  // namespace
}  // namespace frostrow
