#pragma once

#include <optional>
#include <vector>

#include "play/rules/direction.h"

namespace frostrow::Autoplay {

// A cell's number on the board, row by row from the lower left.
using Cell = int;

// What stays as it is while a maze is played. It has walls all round, so the neighbours of any cell that
// is no wall are on it.
class Board final {
public:
    struct Tile {
        Vec2 centre;
        bool wall = true;
        bool fireSpot = false;
        std::optional<Direction> changer;
    };

    // Looks over the maze that holds this cell centre.
    explicit Board(Vec2 inside);

    int Size() const { return static_cast<int>(tiles.size()); }
    const Tile& operator[](Cell cell) const { return tiles[cell]; }
    Cell Next(Cell cell, Direction way) const { return cell + strides[static_cast<std::size_t>(way)]; }
    // The cell that holds the point, unless that is a wall or beyond the board.
    std::optional<Cell> FloorAt(Vec2 point) const;

    // The way out of a maze that is left, and not cleared of fruit.
    std::optional<Cell> exit;

private:
    Rect centres;
    int width = 0;
    std::array<int, kDirections.size()> strides{};
    std::vector<Tile> tiles;
};

}  // namespace frostrow::Autoplay
