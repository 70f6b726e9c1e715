/*
 * Keeps a grid of blocked cells, filled by probing the physics scene, and answers which cell to
 * step to next on the way to a goal. Scan alone changes cells, and it raises the version with each
 * change, so that callers can keep an answer until the grid differs.
 */
#include "engine/path/path_graph.h"

#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

// An obstacle blocks a cell only if it comes within this distance of the centre; one that just
// overlaps the cell's edge leaves it walkable.
constexpr float kProbeRadius = 0.2f;

struct ActiveGraph {
    Ref<PathGraph> graph;
};

}  // namespace

PathGraph::PathGraph(Rect area, LayerMask obstacles)
    : area(area), obstacles(obstacles), blocked(static_cast<std::size_t>(area.Size().x * area.Size().y)) {}

PathGraph* PathGraph::Active() { return Static<ActiveGraph>().graph.Get(); }

void PathGraph::ScanAll() {
    if (PathGraph* graph = Active()) graph->Scan(graph->area);
}

void PathGraph::UpdateOver(Rect bounds) {
    if (PathGraph* graph = Active()) graph->Scan(bounds.Intersection(graph->area));
}

// Every step costs the same and a walled-off goal needs the whole flood anyway, so breadth first it is.
Vec2 PathGraph::NextStep(Vec2 from, Vec2 to) const {
    const Vec2 start = CentreOf(from);
    const Vec2 goal = CentreOf(to);
    if (!Inside(start)) return start;

    // Of equally short ways, the one that first closes the wider gap looks the most purposeful.
    const Vec2 gap = goal - start;
    const Vec2 across{gap.x < 0 ? -1.0f : 1.0f, 0};
    const Vec2 along{0, gap.y < 0 ? -1.0f : 1.0f};
    // The order decides ties: a gap of (3, -1) tries right, down, up, left.
    const auto steps = std::abs(gap.x) >= std::abs(gap.y) ? std::array{across, along, -along, -across}
                                                          : std::array{along, across, -across, -along};
    struct Reached {
        Vec2 cell;
        Vec2 firstStep;
    };
    std::vector<Reached> reached{{start, start}};
    reached.reserve(blocked.size() + 1);
    std::vector<bool> closed = blocked;
    // The start is closed without a look at whether it is blocked, so a walker inside an obstacle
    // can still get out.
    closed[IndexOf(start)] = true;

    Reached best = reached.front();
    for (std::size_t i = 0; i < reached.size() && best.cell != goal; ++i) {
        const Reached here = reached[i];
        // The strict comparison keeps the cell reached first, and so in the fewest steps, among
        // those equally near the goal.
        if ((goal - here.cell).SquaredLength() < (goal - best.cell).SquaredLength()) best = here;
        for (const Vec2 step : steps) {
            const Vec2 next = here.cell + step;
            if (!Inside(next) || closed[IndexOf(next)]) continue;
            closed[IndexOf(next)] = true;
            // Neighbours of the start are their own first step and later cells inherit it, so the
            // way need not be traced back.
            reached.push_back({next, i == 0 ? next : here.firstStep});
        }
    }
    return best.firstStep;
}

void PathGraph::OnEnable() { Static<ActiveGraph>().graph = this; }

void PathGraph::Scan(Rect bounds) {
    const Vec2 first = CentreOf(bounds.min);
    // Compares the cell's lower edge, so bounds from 2 to 4 cover the centres 2.5 and 3.5 but not
    // 4.5.
    for (Vec2 cell = first; cell.y - 0.5f < bounds.max.y; ++cell.y) {
        for (cell.x = first.x; cell.x - 0.5f < bounds.max.x; ++cell.x) {
            const bool isBlocked = OverlapCircle(cell, kProbeRadius, obstacles) != nullptr;
            if (blocked[IndexOf(cell)] == isBlocked) continue;
            blocked[IndexOf(cell)] = isBlocked;
            ++version;
        }
    }
}

bool PathGraph::Inside(Vec2 point) const {
    return point.x >= area.min.x && point.x < area.max.x && point.y >= area.min.y && point.y < area.max.y;
}

std::size_t PathGraph::IndexOf(Vec2 point) const {
    const Vec2 offset = point - area.min;
    // Row by row: in an area 10 wide from (-5, -5), the point (-3.5, -2.5) has the offset (1.5,
    // 2.5) and the index 21. Truncation finds the right cell only for points inside the area,
    // where offsets are not negative.
    return static_cast<std::size_t>(static_cast<int>(offset.y) * static_cast<int>(area.Size().x) +
                                    static_cast<int>(offset.x));
}

}  // namespace frostrow
