#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>

#include "bot/sight.h"

namespace frostrow::Autoplay {

// Steps or beats from every cell of the board to somewhere.
using Distances = std::vector<std::int16_t>;
inline constexpr std::int16_t kUnreachable = 9999;

// The maze with its ice and fire, as it is or as a plan would leave it.
class Terrain final {
public:
    enum class Ground : std::uint8_t {
        Floor,
        Wall,
        Ice,
        // Ice that the plan's last action has broken, or laid on a fire spot.
        Thawing,
        Fire,
    };

    // Ice that is seen to fall apart counts as floor.
    Terrain(const Board& board, const Sight& sight);

    Ground operator[](Cell cell) const { return ground[cell]; }
    bool IsSolid(Cell cell) const { return ground[cell] == Ground::Wall || ground[cell] == Ground::Ice; }

    // Whether the cell lies in a dead end that is at most that many cells deep, counted from its mouth.
    bool IsInDeadEnd(Cell cell) const;

    // The cells that a row from `cell` would fill, or would break, if no actor were in its way.
    std::vector<Cell> RowFrom(Cell cell, Direction way) const;
    // This terrain after such a row, or its first part, has been laid or broken.
    const Terrain& After(std::span<const Cell> row) const;

    // For one who goes round ice, and for one who goes through it.
    const Distances& StepsTo(Cell cell) const;
    const Distances& StepsThroughIceTo(Cell cell) const { return (bare ? *bare : *this).StepsTo(cell); }

private:
    Terrain(const Board& board, std::vector<Ground> ground, std::shared_ptr<const Terrain> bare);

    const Board& board;
    std::vector<Ground> ground;
    // The same without any ice; null if this is that.
    std::shared_ptr<const Terrain> bare;

    // A search asks the same again and again.
    mutable std::vector<Distances> steps;
    mutable std::vector<bool> deadEnds;
    mutable std::map<std::tuple<Cell, Cell, std::size_t>, std::unique_ptr<Terrain>> sequels;
};

}  // namespace frostrow::Autoplay
