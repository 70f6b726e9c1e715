#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "play/rules/level_data.h"

namespace frostrow {

// The cheapest way from one cell to every other, for whatever way of moving.
class Flood final {
public:
    struct Move {
        Vec2 to;
        int cost = 1;
    };
    // Where one gets from a cell by setting out in a direction. It never answers with a wall.
    using Rule = std::function<std::optional<Move>(Vec2 from, Direction direction)>;

    Flood(const LevelData& level, Vec2 from, const Rule& rule);

    // Single steps, onto any cell that is neither a wall nor one of `obstacles`.
    static Flood Walking(const LevelData& level, Vec2 from, const std::vector<Vec2>& obstacles = {});

    // Empty for a cell that cannot be reached.
    std::optional<int> CostTo(Vec2 cell) const { return costs[IndexOf(cell)]; }
    // The cells that can be reached, cheapest first.
    const std::vector<Vec2>& Cells() const { return cells; }

private:
    std::size_t IndexOf(Vec2 cell) const {
        return static_cast<int>(cell.y) * width + static_cast<int>(cell.x);
    }

    int width;
    std::vector<std::optional<int>> costs;
    std::vector<Vec2> cells;
};

inline bool Holds(const std::vector<Vec2>& cells, Vec2 cell) { return std::ranges::count(cells, cell) > 0; }

}  // namespace frostrow
