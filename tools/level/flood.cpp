/*
 * Spreads from one cell in order of total cost, as Dijkstra's algorithm does, so that each reached
 * cell ends up with its cheapest cost; the rule passed in decides what counts as a move.
 */
#include "level/flood.h"

#include <map>

namespace frostrow {

Flood::Flood(const LevelData& level, Vec2 from, const Rule& rule)
    : width(level.width), costs(level.walls.size()) {
    std::multimap<int, Vec2> frontier{{0, from}};
    while (!frontier.empty()) {
        const auto [cost, cell] = *frontier.begin();
        frontier.erase(frontier.begin());
        // A cell may wait in the frontier several times. Its cheapest entry comes out first, so
        // the later ones are dropped here.
        if (CostTo(cell)) continue;
        costs[IndexOf(cell)] = cost;
        cells.push_back(cell);
        for (const Direction direction : kDirections) {
            if (const std::optional<Move> move = rule(cell, direction))
                frontier.emplace(cost + move->cost, move->to);
        }
    }
}

Flood Flood::Walking(const LevelData& level, Vec2 from, const std::vector<Vec2>& obstacles) {
    return Flood(level, from, [&](Vec2 cell, Direction direction) -> std::optional<Move> {
        const Vec2 next = cell + Step(direction);
        if (level.IsWall(next) || Holds(obstacles, next)) return std::nullopt;
        return Move{next};
    });
}

}  // namespace frostrow
