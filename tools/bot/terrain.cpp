/*
 * Holds the maze as a grid of ground kinds and keeps its costlier answers once they are worked
 * out. The grid does not change after construction, which is what keeps those answers true; After
 * makes a new Terrain for a changed maze instead. Sequels belong to the terrain that they came
 * from and share its ice-free copy, so distances through ice are computed once for all of them.
 */
#include "bot/terrain.h"

namespace frostrow::Autoplay {

using enum Terrain::Ground;

Terrain::Terrain(const Board& board, std::vector<Ground> ground, std::shared_ptr<const Terrain> bare)
    : board(board), ground(std::move(ground)), bare(std::move(bare)) {}

Terrain::Terrain(const Board& board, const Sight& sight) : board(board) {
    for (Cell cell = 0; cell < board.Size(); ++cell) ground.push_back(board[cell].wall ? Wall : Floor);
    // Copied before fire and ice go in, so fire is plain floor there. Its own `bare` is null,
    // which makes StepsThroughIceTo use the copy itself.
    bare.reset(new Terrain(board, ground, nullptr));
    for (const Sight::Obstacle& fire : sight.fires) ground[fire.cell] = Fire;
    for (const Sight::Obstacle& block : sight.ice) {
        if (!block.changesIn) ground[block.cell] = Ice;
    }
}

bool Terrain::IsInDeadEnd(Cell cell) const {
    constexpr int kDeepest = 2;
    if (deadEnds.empty()) {
        std::vector<int> exits(ground.size());
        std::vector<Cell> ends;
        for (Cell at = 0; at < board.Size(); ++at) {
            if (IsSolid(at)) continue;
            exits[at] = static_cast<int>(std::ranges::count_if(
                kDirections, [&](Direction way) { return !IsSolid(board.Next(at, way)); }));
            if (exits[at] <= 1) ends.push_back(at);
        }
        deadEnds.assign(ground.size(), false);
        // A dead end's cells are taken from its far end, one round for each cell of depth.
        for (int round = 0; round < kDeepest && !ends.empty(); ++round) {
            std::vector<Cell> next;
            for (const Cell end : ends) {
                deadEnds[end] = true;
                for (const Direction way : kDirections) {
                    const Cell neighbour = board.Next(end, way);
                    if (IsSolid(neighbour) || deadEnds[neighbour]) continue;
                    // Taking an end away closes one exit of its neighbour, which at one exit or
                    // none is an end for the next round. Of a corridor three cells deep, the inner
                    // two get marked.
                    if (--exits[neighbour] <= 1) next.push_back(neighbour);
                }
            }
            ends = std::move(next);
        }
    }
    return deadEnds[cell];
}

std::vector<Cell> Terrain::RowFrom(Cell cell, Direction way) const {
    std::vector<Cell> row;
    const bool breaks = ground[board.Next(cell, way)] == Ice;
    for (Cell next = board.Next(cell, way); next != cell; next = board.Next(next, way)) {
        // Changers can bend a row into a loop, so it also ends at a cell that it already holds.
        if (ground[next] == Wall || (ground[next] == Ice) != breaks || std::ranges::count(row, next) > 0)
            break;
        row.push_back(next);
        way = board[next].changer.value_or(way);
    }
    return row;
}

const Terrain& Terrain::After(std::span<const Cell> row) const {
    // The row must not be empty. First cell, last cell and length alone tell rows apart, which
    // relies on their coming from RowFrom.
    std::unique_ptr<Terrain>& sequel = sequels[{row.front(), row.back(), row.size()}];
    if (!sequel) {
        std::vector<Ground> changed = ground;
        // What the previous action left thawing counts as gone by the time of this one.
        std::ranges::replace(changed, Thawing, Floor);
        for (const Cell cell : row)
            changed[cell] = ground[cell] == Ice || board[cell].fireSpot ? Thawing : Ice;
        sequel.reset(new Terrain(board, std::move(changed), bare));
    }
    return *sequel;
}

const Distances& Terrain::StepsTo(Cell cell) const {
    // Only the first call changes the size, so references handed out earlier stay valid.
    steps.resize(ground.size());
    Distances& distances = steps[cell];
    if (!distances.empty()) return distances;

    distances.assign(ground.size(), kUnreachable);
    distances[cell] = 0;
    std::vector<Cell> reached{cell};
    reached.reserve(ground.size());
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Direction way : kDirections) {
            const Cell next = board.Next(reached[i], way);
            if (IsSolid(next) || distances[next] != kUnreachable) continue;
            distances[next] = static_cast<std::int16_t>(distances[reached[i]] + 1);
            reached.push_back(next);
        }
    }
    return distances;
}

}  // namespace frostrow::Autoplay
