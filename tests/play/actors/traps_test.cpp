/*
 * Builds traps, walls, a goal, a blade and a roaming enemy from plain objects and runs them for
 * set times. The fixture's trap fires from the origin in every test, so other things are placed
 * either in its line, at x = 0, or out of it. A restart is seen by the active scene: "Game" is
 * registered empty and becomes active only when the course loads it.
 */
#include "play/actors/traps.h"

#include "engine/path/path_graph.h"
#include "engine/scene/scenes.h"
#include "play/rules/layers.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

constexpr Vec2 kBox{0.5f, 0.5f};

// A trap at the origin that fires upward.
class TrapCourse : public RuntimeTest {
protected:
    TrapCourse() {
        Scenes::Add("Game", [] {});
        Object& launcher = Object::Create("trap");
        // Turned by 90 degrees, the trap fires along the y axis, so a shot's height tells how far
        // it has flown.
        launcher.SetRotation(90);
        // Fits out a new shot with all that it needs to fly, be seen, collide and do harm.
        launcher.Add<ShootingTrap>().shot = [](Object& shot) {
            shot.Add<Projectile>();
            shot.Add<Image>("blade");
            shot.Add<Collider>(kBox, Collider::Kind::Solid);
            Hazard& hazard = shot.Add<Hazard>();
            hazard.hitSprite = "red_blade";
            hazard.bloodSpray = [](Object& spray) { spray.tag = "spray"; };
        };
    }

    // The Ref that is returned turns false once its object is destroyed, which is how the tests
    // see who survived.
    static Ref<Object> AddSolid(const char* tag, Vec2 position) {
        Object& solid = Object::Create(tag, position);
        solid.tag = tag;
        solid.Add<Collider>(kBox, Collider::Kind::Solid);
        return solid;
    }

    static bool Restarted() { return Scenes::Active().name == "Game"; }

    Object& director = Object::Create("director").Add<GameManager>().Owner();
};

TEST_F(TrapCourse, ShotsFlyTheWayOfTheTrapAndLastThreeSeconds) {
    // The times add up. At 2.05 seconds there is no shot, at 2.15 the first, at 4.15 two, and at
    // 5.15 only the second, the first having lived out its three seconds.
    for (const auto& [seconds, shots] : {std::pair(2.05f, 0U), {0.1f, 1U}, {2.0f, 2U}, {1.0f, 1U}}) {
        Run(seconds);
        EXPECT_EQ(FindAll<Projectile>().size(), shots);
    }
    EXPECT_LT(Distance(Find<Projectile>()->Position(), {0, 5.2f}), 0.1f);
}

TEST_F(TrapCourse, AShotKillsThePlayerAndTheCourseStartsAgain) {
    const Ref<Object> player = AddSolid(Tag::kPlayer, {0, 5});
    Run(3.1f);
    EXPECT_FALSE(player);
    EXPECT_EQ(Find<Image>()->picture, "red_blade");
    // The player's box reaches 0.25 below its centre at 5, so the blood sprays at the edge where
    // the shot met it.
    EXPECT_NEAR(FindWithTag("spray").at(0)->Position().y, 4.75f, 0.05f);

    Run(2.8f);
    EXPECT_FALSE(Restarted());
    Run(0.2f);
    EXPECT_TRUE(Restarted());
}

TEST_F(TrapCourse, AShotBreaksOnAWall) {
    const Ref<Object> wall = AddSolid(Tag::kWall, {0, 1});
    // Long enough for several shots, and neither the wall nor the course may suffer from them.
    Run(7.5f);
    EXPECT_TRUE(wall);
    EXPECT_FALSE(Find<Hazard>());
    EXPECT_FALSE(Restarted());
}

TEST_F(TrapCourse, TheGoalRestartsTheCourseOnlyUnderADirector) {
    Object& goal = Object::Create("goal", {9, 0});
    goal.Add<Collider>(kBox);
    goal.Add<Goal>();
    director.Destroy();
    // Lets the removal of the director take effect before a player reaches the goal.
    RunFrames();

    // The round without a director comes first, because "Game" would stay active after a restart.
    // The player vanishes at the goal in both rounds.
    for (const bool directed : {false, true}) {
        if (directed) Object::Create("director").Add<GameManager>();
        const Ref<Object> player = AddSolid(Tag::kPlayer, goal.Position());
        Run(2.6f);
        EXPECT_FALSE(player);
        EXPECT_EQ(Restarted(), directed);
    }
}

TEST_F(TrapCourse, ABladeTurnsAtItsDrawnRate) {
    auto& blade = Object::Create("blade").Add<RotationScript>();
    blade.randomRotationEnabled = blade.rotationEnabled = true;
    blade.rotationsPerMinute = 30;
    blade.rotationsPerMinuteMax = 60;
    Run(2);
    // The rate drawn between 30 and 60 is written back to rotationsPerMinute. It is applied as
    // degrees per second: at 45, two seconds turn the blade by 90 degrees.
    EXPECT_GT(blade.rotationsPerMinute, 30);
    EXPECT_NEAR(blade.Owner().Rotation(), 2 * blade.rotationsPerMinute, 0.1f);
}

TEST_F(TrapCourse, ARoamerClosesTheCellsThatItStraysTo) {
    const PathGraph& graph =
        Object::Create("graph").Add<PathGraph>(Rect{{10, 10}, {50, 50}}, LayerMask{Layer::kEnemy});
    const Vec2 start{30.5f, 30.5f};
    Object& roamer = *AddSolid(Tag::kEnemy, start);
    roamer.layer = Layer::kEnemy;
    roamer.Add<Follower>(10.0f);
    auto& scanner = roamer.Add<EnemyAI>();
    auto& stray = roamer.Add<EnemyRandom>();
    stray.StartSequence(stray.RandomMove());

    Run(5.5f);
    EXPECT_TRUE(stray.moveRandom);
    EXPECT_NE(roamer.Position(), start);
    // Roaming alone leaves the graph as it was: the cell counts as walkable with the enemy on it.
    // Only DespawIce, started next, ends the roaming and closes the cell.
    EXPECT_TRUE(graph.IsWalkable(roamer.Position()));

    scanner.StartSequence(scanner.DespawIce());
    Run(1.1f);
    EXPECT_FALSE(stray.moveRandom);
    EXPECT_FALSE(graph.IsWalkable(roamer.Position()));
}

}  // namespace
}  // namespace frostrow
