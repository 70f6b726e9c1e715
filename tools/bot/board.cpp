/*
 * Surveys a maze once and keeps it as a flat list of tiles. A flood from a cell inside finds the
 * box of the maze, the constructor probes each cell of that box, and then marks the fire spots and
 * the exit through FloorAt, which reads the finished tiles.
 */
#include "bot/board.h"

#include <set>

#include "play/level/pickups.h"
#include "play/maze/maze_pieces.h"
#include "play/rules/ice_rows.h"
#include "play/rules/layers.h"

namespace frostrow::Autoplay {
namespace {

// In cells. It ends the survey of a scene that has no walls round it.
constexpr float kFarthestSight = 64;

bool IsWall(Vec2 centre) { return Probe(centre, {Layer::kWall}) != nullptr; }

// The box of the cell centres that can be walked to from `inside`, and of the walls beside them.
Rect Extent(Vec2 inside) {
    Rect box;
    std::set<std::pair<float, float>> seen;
    // Offsets from `inside` are sums of whole steps and stay exact as floats, so `seen` recognises
    // a cell reached by two ways.
    for (std::vector<Vec2> open{Vec2{}}; !open.empty();) {
        const Vec2 offset = open.back();
        open.pop_back();
        if (!seen.emplace(offset.x, offset.y).second) continue;
        // The box grows before the wall check, so it takes in the walls, though the flood does not
        // pass them.
        box = {{std::min(box.min.x, offset.x), std::min(box.min.y, offset.y)},
               {std::max(box.max.x, offset.x), std::max(box.max.y, offset.y)}};
        if (IsWall(inside + offset) || offset.Length() > kFarthestSight) continue;
        for (const Direction way : kDirections) open.push_back(offset + Step(way));
    }
    return {inside + box.min, inside + box.max};
}

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The box runs from centre to centre, so a size of 4 means 5 cells. `width` needs `centres` to be
// set first.
Board::Board(Vec2 inside) : centres(Extent(inside)), width(Rounded(centres.Size().x) + 1) {
    strides = {-1, 1, width, -width};
    const int height = Rounded(centres.Size().y) + 1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Vec2 centre = centres.min + Vec2{static_cast<float>(column), static_cast<float>(row)};
            // The rim counts as wall even where the survey was cut short, which keeps Next on the
            // board from any floor cell.
            const bool border = row == 0 || row == height - 1 || column == 0 || column == width - 1;
            tiles.push_back({.centre = centre,
                             .wall = border || IsWall(centre),
                             .changer = IteamChangerDirection::At(centre)});
        }
    }
    for (const FireIteam* spot : FindAll<FireIteam>()) {
        if (const auto cell = FloorAt(spot->Position())) tiles[*cell].fireSpot = true;
    }
    for (const Point* opening : FindAll<Point>()) {
        if (opening->isEndTile) exit = FloorAt(opening->Position());
    }
}

std::optional<Cell> Board::FloorAt(Vec2 point) const {
    // A point beyond the board is clamped to the rim, which is wall, and so gives nothing. With a
    // width of 5, an offset of (2.4, 1.3) is cell 1 * 5 + 2 = 7.
    const Vec2 offset = centres.Clamp(point) - centres.min;
    const Cell cell = Rounded(offset.y) * width + Rounded(offset.x);
    if (tiles[cell].wall) return std::nullopt;
    return cell;
}

}  // namespace frostrow::Autoplay
