/*
 * Converts between cells and world points: integers of a half-open range become centres (2 gives
 * 1.5), and a point is truncated to its index in the walls.
 */
#include "play/rules/level_data.h"

namespace frostrow {

std::vector<Vec2> CellBounds::Cells() const {
    std::vector<Vec2> cells;
    for (int y = minY; y < maxY; ++y) {
        for (int x = minX; x < maxX; ++x) cells.push_back(CellCentre(x - 1, y - 1));
    }
    return cells;
}

bool LevelData::IsWall(Vec2 point) const {
    const Vec2 size = Bounds().max;
    const bool inside = point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y;
    return !inside || walls[static_cast<int>(point.y) * width + static_cast<int>(point.x)];
}

}  // namespace frostrow
