#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "play/rules/level_data.h"

namespace frostrow {

// Marks a display or a control of a level's HUD. The scenery around the maze is left out wherever it would
// show behind one, or behind anything that it holds, while the mark's object is active.
class KeepsSceneryClear final : public Component {};

inline void KeepSceneryClearOf(Object& widget) { widget.Add<KeepsSceneryClear>(); }

// Every marked object of the scene, shown or not. The HUD is built after the board, so ask once the scene
// has started.
std::vector<Ref<Object>> FindHudMarks();
// In pixels: the boxes of the marked objects that are active, each holding all that is drawn below it.
std::vector<Rect> HudBoxes(const std::vector<Ref<Object>>& marks);

// Builds all of a level that never changes: the land, the floor and the walls with their colliders.
// Probes find the wall layer on every wall cell and outside the maze.
Object& BuildBoard(const LevelData& level);

// The same without colliders. The object is the maze's lower left corner, and may be moved.
Object& BuildBoardPictures(const LevelData& level);

}  // namespace frostrow
