/*
 * Carves a maze out of a grid in which every wall stands. GenerateMaze picks the method:
 * backtracking and the growing tree join a visited cell to an unvisited one, while division joins
 * two halves of an area at one door. All of them open walls through Join, which keeps both cells'
 * flags in step. The dead ends are marked last, from the walls that remain.
 */
#include "play/maze/maze_generator.h"

#include <algorithm>

#include "engine/base/random.h"

namespace frostrow {
namespace {

struct Spot {
    int row;
    int column;
};

// Doubles as the visited mark: a cell that has not been joined yet still has all four.
int WallCount(const MazeCell& cell) {
    return cell.wallRight + cell.wallFront + cell.wallLeft + cell.wallBack;
}

// Starts with every wall standing, and opens passages.
class Carver {
public:
    Carver(int rows, int columns)
        : maze(rows, std::vector<MazeCell>(columns)), rows(rows), columns(columns) {}

    void Backtrack(Spot from);
    void GrowTree(MazeGenerationAlgorithm algorithm);
    // Joins the cells from `first` to `last`, both included.
    void Divide(Spot first, Spot last);

    Maze maze;

private:
    MazeCell& At(Spot spot) { return maze[spot.row][spot.column]; }
    std::vector<Spot> UnvisitedAround(Spot spot);
    void Join(Spot a, Spot b);

    int rows;
    int columns;
};

// The neighbours are looked up again after every return, because the deeper calls may have visited
// them. The recursion can go as deep as the maze has cells.
void Carver::Backtrack(Spot from) {
    for (auto choices = UnvisitedAround(from); !choices.empty(); choices = UnvisitedAround(from)) {
        const Spot next = Random::Shared().Pick(choices);
        Join(from, next);
        Backtrack(next);
    }
}

void Carver::GrowTree(MazeGenerationAlgorithm algorithm) {
    Random& random = Random::Shared();
    std::vector<Spot> growing{{random.Range(0, rows), random.Range(0, columns)}};
    while (!growing.empty()) {
        const int count = static_cast<int>(growing.size());
        // Stays 0 for OldestTree, as new cells are added at the end of the list.
        int index = 0;
        if (algorithm == MazeGenerationAlgorithm::RecursiveTree) index = count - 1;
        if (algorithm == MazeGenerationAlgorithm::RandomTree) index = random.Range(0, count);

        const std::vector<Spot> choices = UnvisitedAround(growing[index]);
        if (choices.empty()) {
            // Visited cells stay visited, so a cell without choices never gets one again and can
            // be dropped.
            growing.erase(growing.begin() + index);
        } else {
            const Spot next = random.Pick(choices);
            Join(growing[index], next);
            growing.push_back(next);
        }
    }
}

// All walls stand already, so opening the door is enough. With rows 0 to 5 and columns 0 to 11, a
// door at column 4 joins it to column 5, and the halves are columns 0 to 4 and 5 to 11.
void Carver::Divide(Spot first, Spot last) {
    const int height = last.row - first.row;
    const int width = last.column - first.column;
    if (height == 0 && width == 0) return;

    // The wall goes across the longer side, and has one door.
    Random& random = Random::Shared();
    if (height > width) {
        const Spot door{random.Range(first.row, last.row), random.Range(first.column, last.column + 1)};
        Join(door, {door.row + 1, door.column});
        Divide(first, {door.row, last.column});
        Divide({door.row + 1, first.column}, last);
    } else {
        const Spot door{random.Range(first.row, last.row + 1), random.Range(first.column, last.column)};
        Join(door, {door.row, door.column + 1});
        Divide(first, {last.row, door.column});
        Divide({first.row, door.column + 1}, last);
    }
}

std::vector<Spot> Carver::UnvisitedAround(Spot spot) {
    const auto [row, column] = spot;
    std::vector<Spot> around{{row, column + 1}, {row + 1, column}, {row, column - 1}, {row - 1, column}};
    std::erase_if(around, [this](Spot other) {
        const bool inside = other.row >= 0 && other.row < rows && other.column >= 0 && other.column < columns;
        // The bounds come first, since At would index outside the maze.
        return !inside || WallCount(At(other)) < 4;
    });
    return around;
}

void Carver::Join(Spot a, Spot b) {
    // Expects neighbours. For {2, 3} and {2, 2} the swap makes column 2 the first, so its right
    // wall and the left wall of column 3 go.
    if (a.row > b.row || a.column > b.column) std::swap(a, b);
    if (a.row == b.row) {
        At(a).wallRight = At(b).wallLeft = false;
    } else {
        At(a).wallFront = At(b).wallBack = false;
    }
}

}  // namespace

Maze GenerateMaze(MazeGenerationAlgorithm algorithm, int rows, int columns) {
    if (rows < 1 || columns < 1) return {};
    Carver carver(rows, columns);
    switch (algorithm) {
        case MazeGenerationAlgorithm::PureRecursive: carver.Backtrack({0, 0}); break;
        case MazeGenerationAlgorithm::RecursiveDivision:
            carver.Divide({0, 0}, {rows - 1, columns - 1});
            break;
        default: carver.GrowTree(algorithm); break;
    }
    for (std::vector<MazeCell>& row : carver.maze) {
        // Three walls leave one way in. The cell of a one-by-one maze keeps four and is no goal.
        for (MazeCell& cell : row) cell.isGoal = WallCount(cell) == 3;
    }
    return carver.maze;
}

}  // namespace frostrow
