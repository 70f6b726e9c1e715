#pragma once

#include <string>
#include <vector>

#include "play/rules/level_data.h"

namespace frostrow {

// A picture at its natural size.
struct BoardPiece {
    // One pixel of a picture, in cells.
    static constexpr float kPixel = 1.0f / 128;
    // In pixels; no picture is larger.
    static constexpr Vec2 kLargest{640, 640};
    // In pixels, the widest and tallest picture of scenery.
    static constexpr Vec2 kLargestScenery{272, 320};

    std::string picture;
    Vec2 centre;
    // Stands on the land outside the maze, and is left out where the HUD would lie over it.
    bool scenery = false;

    friend bool operator==(const BoardPiece&, const BoardPiece&) = default;
};

// The pictures that show a maze and the land around it, each list from back to front. They follow from
// the walls and the theme alone, so a level looks the same at every visit and on both devices.
struct BoardLayout {
    explicit BoardLayout(const LevelData& level);

    // Lies behind everything that moves: the land, its scenery, the floor and the walls' shadows.
    std::vector<BoardPiece> ground;
    // The walls of each row, from the bottom.
    std::vector<std::vector<BoardPiece>> rows;
};

}  // namespace frostrow
