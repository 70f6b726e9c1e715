#include <gmock/gmock.h>

#include "engine/anim/rig.h"
#include "engine/render/screen.h"
#include "play/rules/grid.h"
#include "play/rules/layers.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

// Where in the back-to-front order the last of the things drawn under `root` comes; -1 when none is.
int LastDrawnUnder(const std::vector<Screen::Entry>& drawn, const Object& root) {
    int last = -1;
    for (int i = 0; i < std::ssize(drawn); ++i) {
        const Object* above = &drawn[i].visual->Owner();
        while (above && above != &root) above = above->Parent();
        if (above) last = i;
    }
    return last;
}

int FirstDrawnUnder(const std::vector<Screen::Entry>& drawn, const Object& root) {
    for (int i = 0; i < std::ssize(drawn); ++i) {
        const Object* above = &drawn[i].visual->Owner();
        while (above && above != &root) above = above->Parent();
        if (above) return i;
    }
    return -1;
}

std::vector<Object*> ThingsToPickUp() {
    std::vector<Object*> found;
    for (Object* object : RootObjects()) {
        if (object->layer == Layer::kFruit || object->layer == Layer::kPickup) found.push_back(object);
    }
    return found;
}

const Object* WallRowAt(float height) {
    for (const Object* board : RootObjects()) {
        if (board->name != "Board") continue;
        for (const auto& row : board->ChildList()) {
            if (row->name == "Row" && row->Position().y == height) return row.get();
        }
    }
    return nullptr;
}

using DrawOrder = EnemyArena;
ON_BOTH_ENGINES(DrawOrder);

// A fruit, a star, a key and a rewarded shield with its badge, all in a field the enemy may cross.
constexpr std::string_view kField = R"(
    #########
    #.......#
    #.o.*.k.#
    #.......#
    #...$...#
    #1.....W#
    #########)";

TEST_P(DrawOrder, AnEnemyIsDrawnOverAllThatCanBePickedUpWhereverItPasses) {
    Play(kField);
    Object& enemy = Foe().self.Owner();
    const std::vector<Object*> things = ThingsToPickUp();
    // The local engine puts out only the fruit.
    ASSERT_EQ(things.size(), ByEngine<std::size_t>(1, 4));

    // The thing on its cell, or on its way to the row above; the enemy level with it, a little above or
    // below, or halfway to the next row either way.
    for (const float thingLift : {0.0f, 0.5f}) {
        for (const float enemyLift : {-0.9f, -0.5f, 0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            for (Object* thing : things) {
                const Vec2 cell = thing->Position();
                thing->SetPosition(cell + Vec2{0, thingLift});
                enemy.SetPosition(thing->Position() + Vec2{0, enemyLift});
                const std::vector<Screen::Entry> drawn = Screen::Arrange();
                EXPECT_GT(FirstDrawnUnder(drawn, enemy), LastDrawnUnder(drawn, *thing))
                    << thing->name << " lifted " << thingLift << ", the enemy " << enemyLift;
                thing->SetPosition(cell);
            }
        }
    }
}

TEST_P(DrawOrder, AWallStillStandsInFrontOfAnEnemyInTheRowBehindIt) {
    Play(kField);
    Object& enemy = Foe().self.Owner();
    const Object* wall = WallRowAt(CellCentre(0, 0).y);
    ASSERT_TRUE(wall);
    for (const float lift : {1.0f, 1.3f, 1.5f, 1.9f}) {
        enemy.SetPosition(CellCentre(3, 0) + Vec2{0, lift});
        const std::vector<Screen::Entry> drawn = Screen::Arrange();
        EXPECT_LT(LastDrawnUnder(drawn, enemy), FirstDrawnUnder(drawn, *wall)) << lift;
    }
}

// The rig of the level's one fruit, once it shows.
Rig* FruitRig() {
    for (Rig* rig : FindAll<Rig>()) {
        if (rig->Owner().Parent() && rig->Owner().Parent()->name == "Holder") return rig;
    }
    return nullptr;
}

// A pineapple walled in on every side has to hop out, over the walls.
constexpr std::string_view kPocket = R"(
    #########
    #.......#
    #...#...#
    #..#o#..#
    #...#...#
    #1.....W#
    #########)";

TEST_P(DrawOrder, APineappleInTheAirLetsAnEnemyBelowShowThrough) {
    Play(kPocket, "", {FruitKind::Pineapple});
    MakePlayersGhosts();
    Object& enemy = Foe().self.Owner();
    When([] { return FruitRig() != nullptr; });
    Rig& pineapple = *FruitRig();
    const Vec2 start = enemy.Position();
    When([&] { return pineapple.sortingOrder == Order::kAirborne; });

    for (const bool below : {true, false, true}) {
        enemy.SetPosition(below ? pineapple.Owner().Position() : start);
        Run(TestRuntime::kFrame);
        EXPECT_EQ(pineapple.tint.a < 1, below) << (below ? "over" : "away from") << " the enemy";
    }
    When([&] { return pineapple.sortingOrder == Order::kActor; });
    Run(TestRuntime::kFrame);
    EXPECT_EQ(pineapple.tint.a, 1) << "on the ground";
}

}  // namespace
}  // namespace frostrow
