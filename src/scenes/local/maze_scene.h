#pragma once

namespace frostrow {

// The scene "Maze_Game", in the stored difficulty.
void BuildMazeScene();

}  // namespace frostrow
