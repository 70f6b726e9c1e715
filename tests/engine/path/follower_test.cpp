/*
 * Walks a follower through a small walled field and checks its route, its stop when the way is
 * shut and its recovery after being moved. The graph and the walls have to exist before the
 * destination is set.
 */
#include "engine/path/follower.h"

#include "engine/path/path_graph.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

// A field of 5 x 3 cells, split by a wall whose only gap is in the top row.
class Following : public RuntimeTest {
protected:
    static constexpr int kWall = 8;
    static constexpr Vec2 kGap{2.5f, 2.5f};
    static constexpr Vec2 kGoal{4.5f, 0.5f};

    Following() {
        Object::Create("graph").Add<PathGraph>(Rect{{0, 0}, {5, 3}}, LayerMask{kWall});
        Block({2.5f, 0.5f});
        Block({2.5f, 1.5f});
        follower.SetDestination(kGoal);
    }

    static Collider& Block(Vec2 cell) {
        Object& wall = Object::Create("wall", cell);
        wall.layer = kWall;
        // Slightly smaller than a cell, so a wall doesn't touch its neighbours.
        return wall.Add<Collider>(Vec2{0.9f, 0.9f});
    }

    Follower& follower = Object::Create("walker", {0.5f, 0.5f}).Add<Follower>(2.0f);
};

TEST_F(Following, GoesAroundWallsAlongOneAxisWithoutAPause) {
    int frames = 0;
    for (; follower.Position() != kGoal && frames < 1000; ++frames) {
        RunFrames();
        // Exactly one component is zero in every frame: no diagonal and no stop.
        EXPECT_NE(follower.Velocity().x == 0, follower.Velocity().y == 0);
    }
    // The way is 2 up, 4 across and 2 down; 8 units at speed 2 take 4 s, or 400 frames.
    EXPECT_NEAR(frames, 400, 8);
}

TEST_F(Following, StandsAtTheNearestCellUntilTheWayOpens) {
    Collider& ice = Block(kGap);
    Run(3);
    EXPECT_EQ(follower.Position(), (Vec2{1.5f, 0.5f}));
    EXPECT_EQ(follower.Velocity(), Vec2{});

    ice.SetEnabled(false);
    // The graph is told to look again at the cells the ice covered.
    PathGraph::UpdateOver(ice.Bounds());
    Run(4);
    EXPECT_EQ(follower.Position(), kGoal);
}

TEST_F(Following, CarriesOnFromWhereItIsPut) {
    Run(0.2f);
    follower.SetPosition({4.3f, 2.6f});
    // About 2.3 units remain, or 1.15 s at speed 2, so there is no time to go back to the old
    // route.
    Run(1.3f);
    EXPECT_EQ(follower.Position(), kGoal);
}

}  // namespace
}  // namespace frostrow
