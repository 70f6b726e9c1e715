/*
 * Moves, switches and destroys colliders between frames and compares what each Toucher heard, kept
 * as one string: + for a trigger entered, - for one left, ! for a collision. Contacts reach the
 * listeners while frames run, so a test changes the scene, runs frames and then reads the string.
 * The last test asks OverlapCircle directly instead.
 */
#include "engine/physics/collider.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

constexpr int kLayer = 9;

class Toucher final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.Owner().name;
        if (vanishes) Owner().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Owner().name; }
    void OnCollisionEnter(Collider& other) override { heard += "!" + other.Owner().name; }

    std::string heard;
    bool vanishes = false;
};

class Contacts : public RuntimeTest {
protected:
    static Toucher& Place(std::string name, Vec2 position, Collider::Kind kind = Collider::Kind::Trigger) {
        Object& object = Object::Create(std::move(name), position);
        object.layer = kLayer;
        object.Add<Collider>(Vec2{0.8f, 0.8f}, kind);
        return object.Add<Toucher>();
    }
};

TEST_F(Contacts, ReachBothSidesOnceAndSpareNeighbours) {
    Toucher& a = Place("a", {0.5f, 0.5f});
    Toucher& b = Place("b", {1.5f, 0.5f});
    for (const float x : {1.5f, 1.2f, 0.5f, -0.5f}) {
        b.SetPosition({x, 0.5f});
        RunFrames(2);
    }
    EXPECT_EQ(a.heard, "+b-b");
    EXPECT_EQ(b.heard, "+a-a");
}

TEST_F(Contacts, EndWithTheColliderAndBeginAnewWhenItReturns) {
    const Toucher& a = Place("a", {});
    Object& b = Place("b", {}).Owner();
    RunFrames();
    b.Get<Collider>()->SetEnabled(false);
    // No frame runs between off and on, yet the old contact has to end and a new one begin.
    b.Get<Collider>()->SetEnabled(true);
    RunFrames();
    b.Destroy();
    RunFrames();
    EXPECT_EQ(a.heard, "+b-b+b-b");
}

TEST_F(Contacts, AreHeardInOrderWhenOneSideVanishesOnTouch) {
    const Toucher& before = Place("before", {});
    // The vanishing side is made second here and first in the pair below, so both orders of
    // creation are covered.
    Place("x", {}).vanishes = true;
    Place("y", {5, 5}).vanishes = true;
    const Toucher& after = Place("after", {5, 5});
    RunFrames();
    EXPECT_EQ(before.heard, "+x-x");
    EXPECT_EQ(after.heard, "+y-y");
}

TEST_F(Contacts, OfSolidsAreCollisionsAndOfSceneryNothing) {
    const Toucher& wall = Place("wall", {}, Collider::Kind::Scenery);
    Place("other wall", {}, Collider::Kind::Scenery);
    Place("body", {}, Collider::Kind::Solid);
    RunFrames();
    EXPECT_EQ(wall.heard, "!body");
}

TEST_F(Contacts, AProbeSeesAMoveOfTheSameFrameAndOnlyItsLayers) {
    Toucher& a = Place("a", {0.5f, 0.5f});
    RunFrames();
    a.SetPosition({64.5f, 0.5f});
    EXPECT_FALSE(OverlapCircle({0.5f, 0.5f}, 0.2f, {kLayer}));
    EXPECT_TRUE(OverlapCircle({64.5f, 0.5f}, 0.2f, {kLayer}));
    EXPECT_FALSE(OverlapCircle({64.5f, 0.5f}, 0.2f, {kLayer + 1}));
    // The box's corner is at (64.9, 0.9), about 0.24 from this centre and so beyond the radius of
    // 0.2.
    EXPECT_FALSE(OverlapCircle({65.07f, 1.07f}, 0.2f, {kLayer})) << "a circle misses the corner";
}

}  // namespace
}  // namespace frostrow
