#pragma once

#include <array>

#include "core/data/stored_value.h"
#include "engine/base/math.h"

namespace frostrow {

// The size, the overview, the time and the reward of a maze.
struct MazeDifficulty {
    static constexpr StoredValue<int> TypeMapMaze{"TypeMapMaze"};

    // The stored choice, as an index of kMazeDifficulties. One that is none counts as easy.
    static int Chosen();

    int columns;
    int rows;
    // The camera's position and size while it shows the whole maze. The size also scales the two tiles.
    Vec2 overview;
    float overviewSize;
    // The x of the right border.
    float endCol;
    float seconds;
    int coins;
};

// Easy, normal and hard.
inline constexpr std::array<MazeDifficulty, 3> kMazeDifficulties{{
    {12, 6, {10.9f, 4.75f}, 8, 23, 25, 10},
    {16, 7, {14.87f, 5.1f}, 10, 31, 50, 15},
    {21, 9, {19.9f, 6}, 13, 41, 100, 20},
}};

inline int MazeDifficulty::Chosen() {
    const int stored = TypeMapMaze();
    return stored >= 0 && stored < std::ssize(kMazeDifficulties) ? stored : 0;
}

}  // namespace frostrow
