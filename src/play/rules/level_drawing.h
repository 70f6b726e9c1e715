#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace frostrow {

// A grid of a level file, split into cells but not yet understood.
struct LevelDrawing {
    static constexpr int kMaxSide = 64;

    struct Cell {
        char symbol;
        // The symbol is followed by a '+'.
        bool underIce;
        Vec2 position;
        int line;
    };

    // Blanks and empty lines mean nothing. Throws AssetError unless the rows form a rectangle.
    static LevelDrawing Parse(std::string_view text, std::string_view file, int firstLine);

    // The line of the file on which the cell with this centre is drawn.
    int LineOf(Vec2 position) const;

    int width = 0;
    int height = 0;
    // In reading order.
    std::vector<Cell> cells;
};

}  // namespace frostrow
