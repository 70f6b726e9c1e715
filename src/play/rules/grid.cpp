/*
 * Translates between move numbers, directions and cells, and draws random free moves and cells.
 * The order of kMoveOrder is the numbering itself, so DirectionOf and StepValue change together
 * with it. Moves are tested by FreeCellAhead, which probes only the cell where a move ends, never
 * the one that a hop crosses.
 */
#include "play/rules/grid.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/random.h"

namespace frostrow {
namespace {

constexpr std::array kMoveOrder{Direction::dir_Up, Direction::dir_Left, Direction::dir_Down,
                                Direction::dir_Right};
constexpr int kSteps = static_cast<int>(kMoveOrder.size());
constexpr int kMostDraws = 100;

int DrawMove(Vec2 cell, LayerMask obstacles, bool mayHop) {
    std::vector<int> offers;
    for (int step = 1; step <= kSteps; ++step) {
        if (FreeCellAhead(cell, step, obstacles)) {
            // A hop is tried only where the step is blocked, so a side makes at most one offer.
            // With a block on the left and a free cell behind it, 2 fails and 6 is offered.
            offers.push_back(step);
        } else if (mayHop && FreeCellAhead(cell, step + kSteps, obstacles)) {
            offers.push_back(step + kSteps);
        }
    }
    return offers.empty() ? kNoMove : Random::Shared().Pick(offers);
}

}  // namespace

Direction DirectionOf(int directionValue) {
    // A hop shares the index of its step: 6 gives (6 - 1) % 4 = 1, the left. For 0 the index is
    // -1, which turns into a huge unsigned number, and at() throws.
    return kMoveOrder.at(static_cast<std::size_t>((directionValue - 1) % kSteps));
}

int StepValue(Direction direction) {
    return static_cast<int>(std::find(kMoveOrder.begin(), kMoveOrder.end(), direction) - kMoveOrder.begin()) +
           1;
}

bool IsHop(int directionValue) { return directionValue > kSteps; }

Vec2 MoveOf(int directionValue) {
    if (directionValue == kNoMove) return {};
    return Step(DirectionOf(directionValue)) * (IsHop(directionValue) ? 2.0f : 1.0f);
}

std::optional<Vec2> FreeCellAhead(Vec2 cell, int directionValue, LayerMask obstacles) {
    const Vec2 ahead = cell + MoveOf(directionValue);
    // kNoMove has a zero offset, so without its own test a free starting cell would pass as a
    // target.
    if (directionValue == kNoMove || Probe(ahead, obstacles)) return std::nullopt;
    return ahead;
}

int DrawFreeStep(Vec2 cell, LayerMask obstacles) { return DrawMove(cell, obstacles, false); }

int DrawFreeStepOrHop(Vec2 cell, LayerMask obstacles) { return DrawMove(cell, obstacles, true); }

std::optional<Vec2> DrawFreeCell(CellBounds area, LayerMask obstacles) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int x = Random::Shared().Range(area.minX, area.maxX);
        const int y = Random::Shared().Range(area.minY, area.maxY);
        const Vec2 cell = CellCentre(x - 1, y - 1);
        if (!Probe(cell, obstacles)) return cell;
    }
    return std::nullopt;
}

std::optional<Direction> Heading(Vec2 offset, Axis decisive) {
    if (offset == Vec2{}) return std::nullopt;
    // An offset of (3, -1) points right when the horizontal axis decides, and down otherwise. The
    // other axis counts only when the decisive part is 0.
    const bool horizontal = decisive == Axis::Horizontal ? offset.x != 0 : offset.y == 0;
    if (horizontal) return offset.x > 0 ? Direction::dir_Right : Direction::dir_Left;
    return offset.y > 0 ? Direction::dir_Up : Direction::dir_Down;
}

}  // namespace frostrow
