#pragma once

#include <optional>

#include "engine/ui/input.h"
#include "play/rules/layers.h"
#include "play/rules/level_data.h"

// Choices on the grid. A `directionValue` names a move: 0 is none, 1 to 4 are a step up, left, down and
// right, and 5 to 8 a hop of two cells in the same order.
namespace frostrow {

inline constexpr int kNoMove = 0;

// The way of a move other than kNoMove.
Direction DirectionOf(int directionValue);
int StepValue(Direction direction);
bool IsHop(int directionValue);
// Where the move leads from the origin.
Vec2 MoveOf(int directionValue);

// Where the move from `cell` ends, unless there is no move or its end is blocked.
std::optional<Vec2> FreeCellAhead(Vec2 cell, int directionValue, LayerMask obstacles);

// A step to one of the free neighbours, each as likely; kNoMove when there is none.
int DrawFreeStep(Vec2 cell, LayerMask obstacles);
// The same, but a blocked side offers a hop when the cell beyond it is free.
int DrawFreeStepOrHop(Vec2 cell, LayerMask obstacles);

// A free cell of the area. The draws are bounded, so a crowded area may yield none.
std::optional<Vec2> DrawFreeCell(CellBounds area, LayerMask obstacles);

// The way that `offset` points; `decisive` wins where it points two ways, and zero points none.
std::optional<Direction> Heading(Vec2 offset, Axis decisive);

}  // namespace frostrow
