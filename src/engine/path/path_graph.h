#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace frostrow {

// Which cells of the scene can be walked, as last probed. Cells are one unit, centred on half units.
class PathGraph final : public Component {
public:
    // `area` has whole-numbered corners; all outside it is blocked. The first scan is at the start.
    PathGraph(Rect area, LayerMask obstacles);

    // The scene's graph, or null.
    static PathGraph* Active();
    // These probe the scene's graph anew, all of it or the cells under `bounds`. Without one they do nothing.
    static void ScanAll();
    static void UpdateOver(Rect bounds);

    static Vec2 CentreOf(Vec2 point) { return {std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f}; }

    bool IsWalkable(Vec2 point) const { return Inside(point) && !blocked[IndexOf(point)]; }
    // The next centre on a shortest way from the cell of `from` to that of `to`, or else to the reachable
    // cell nearest to it. At the end of that way it is the centre of `from` itself.
    Vec2 NextStep(Vec2 from, Vec2 to) const;
    // Changes whenever a cell does.
    std::uint64_t Version() const { return version; }

private:
    void OnEnable() override;
    void Start() override { Scan(area); }
    void Scan(Rect bounds);
    bool Inside(Vec2 point) const;
    std::size_t IndexOf(Vec2 point) const;

    Rect area;
    LayerMask obstacles;
    std::vector<bool> blocked;
    std::uint64_t version = 0;
};

}  // namespace frostrow
