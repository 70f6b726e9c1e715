#pragma once

#include <vector>

namespace frostrow {

enum class MazeGenerationAlgorithm {
    // Backtracking: long, winding passages.
    PureRecursive,
    // A tree that grows at its newest, a random or its oldest cell.
    RecursiveTree,
    RandomTree,
    OldestTree,
    // Rooms that are split again and again.
    RecursiveDivision,
};

// Its front is toward the next row. A wall between two cells is a flag of both.
struct MazeCell {
    bool wallRight = true;
    bool wallFront = true;
    bool wallLeft = true;
    bool wallBack = true;
    // A dead end.
    bool isGoal = false;
};

// Rows of cells.
using Maze = std::vector<std::vector<MazeCell>>;

// A maze with a closed border and exactly one way between any two cells, drawn from the shared generator.
Maze GenerateMaze(MazeGenerationAlgorithm algorithm, int rows, int columns);

}  // namespace frostrow
