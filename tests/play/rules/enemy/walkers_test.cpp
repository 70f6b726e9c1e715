/*
 * Checks the enemies that follow a fixed pattern more than a path: the walker, the roller, the
 * shifter, the burrower and the fire tile. The tests move the level to a given time or event,
 * change the ice, and compare animation, place and pace with what the pattern calls for. Several
 * behaviours differ between the two engines, and ByEngine then gives the local value first and the
 * networked one second. Times count from the start of the level, so a later check depends on the
 * steps before it.
 */
#include "engine/path/path_graph.h"
#include "play/rules/layers.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

Vec2 Where() { return Foe().self.Position(); }
bool Shows(std::string_view prefix) { return AnimationOf(Foe()).starts_with(prefix); }

class Walkers : public EnemyArena {
protected:
    enum Deed { kWait, kLay, kRemove };
    struct FireLine {
        double time;
        std::string_view animation;
        Deed then = kWait;
    };

    // Checks the fire tile's animation and whether it is deadly at each time, then lays or removes its ice.
    void FollowFire(std::initializer_list<FireLine> script) {
        for (const FireLine& line : script) {
            RunTo(line.time);
            EXPECT_EQ(AnimationOf(Foe()), line.animation) << "at " << line.time;
            // The tag is what makes the tile deadly, so it must be an enemy's exactly while the
            // tile burns, not while it warms up.
            EXPECT_EQ(Foe().self.Owner().tag == Tag::kEnemy, line.animation == "lua_chay")
                << "at " << line.time;
            // The ice changes after the checks, so its effect shows in the next line of the
            // script.
            if (line.then == kLay) LayIce(Where());
            if (line.then == kRemove) RemoveIce(Where());
        }
    }

    // In cells a second, over the next few frames. A turn or a cell's centre costs a frame.
    float Pace() {
        float longest = 0;
        for (int frame = 0; frame < 10; ++frame) {
            const Vec2 before = Where();
            lan.RunFrames();
            longest = std::max(longest, Distance(before, Where()));
        }
        return longest / TestRuntime::kFrame;
    }
};

ON_BOTH_ENGINES(Walkers);

TEST_P(Walkers, AWalkerPassesSidePassagesAndTurnsBackAtTheEnd) {
    Play(R"(
        #########
        ###.#.#1#
        #W....###
        #########)");
    // Three cells at 2 cells a second.
    EXPECT_NEAR(When([] { return Where().x >= 4.5f; }), 1.5, 0.05);
    EXPECT_EQ(AnimationOf(Foe()), "di_phai");

    // Closes the side passage above the last cell, so that turning back is all that is left.
    LayIce(CellCentre(5, 2));
    RunTo(3);
    EXPECT_EQ(AnimationOf(Foe()), "di_trai");
    // It reaches the end at 2 s and needs another 2 s for the four cells back.
    EXPECT_NEAR(When([] { return Where().x <= 1.55f; }), 4, 0.1);
}

TEST_P(Walkers, ABoxedInWalkerOrRollerShiversUntilASideOpens) {
    Play(R"(
        #######
        #W.#1##
        #######
        #R.####
        #######)");
    // Each is shut in when it is back on its first cell.
    for (const EnemyCore* enemy : AllEnemies()) {
        const Vec2 first{1.5f, enemy->self.Position().y};
        RunUntil([&] { return enemy->Marker() == first; });
        // The marker alone is not enough: the enemy may still be on the cell that the ice is about
        // to fill.
        RunUntil([&] { return enemy->self.Position().x < 1.7f; });
        LayIce(first + Vec2{1, 0});
    }
    Run(1);
    for (const EnemyCore* enemy : AllEnemies()) {
        EXPECT_EQ(AnimationOf(*enemy), "bang_nhot");
        EXPECT_EQ(enemy->self.Position().x, 1.5f);
    }

    for (const Vec2 cell : IceCells()) RemoveIce(cell);
    Run(0.5f);
    for (const EnemyCore* enemy : AllEnemies()) {
        EXPECT_EQ(AnimationOf(*enemy), "di_phai");
        EXPECT_GT(enemy->self.Position().x, 1.8f);
    }
}

TEST_P(Walkers, AShifterWalksAndHuntsByTurnsAndStandsWhileItChanges) {
    Play(R"(
        ##############################
        #S...........................#
        ############################.#
        #1...........................#
        ##############################)");
    // Keeps the hunts from ending in a catch, so that the cycle can run on.
    MakePlayersGhosts();
    const struct {
        double time;
        std::string_view animation;
        float pace;
    } stages[]{
        {9.8, "di_cham_phai", ByEngine(1.0f, 2.5f)},
        {10.1, "bienhinh_mochoa", 0},
        {10.9, "bienhinh_mochoa", 0},
        {11.2, "di_nhanh_", ByEngine(3.5f, 5.0f)},
        {20.1, "bienhinh_mathoa", 0},
        {21.1, "di_cham_", ByEngine(1.0f, 2.5f)},
        {30.1, "bienhinh_mochoa", 0},
    };
    for (const auto& stage : stages) {
        RunTo(stage.time);
        EXPECT_TRUE(Shows(stage.animation)) << AnimationOf(Foe()) << " at " << stage.time;
        EXPECT_NEAR(Pace(), stage.pace, 0.01f) << "at " << stage.time;
        // A change between walk and hunt must not leave the marker between two cells.
        EXPECT_EQ(Foe().Marker(), PathGraph::CentreOf(Foe().Marker())) << "at " << stage.time;
    }
}

TEST_P(Walkers, AHunterThatCannotReachThePlayerKeepsMoving) {
    Play(R"(
        ##########
        #S.....=1#
        ##########)");
    // Well inside the hunt, which runs from about 11 s to 20 s. Five moves of half a cell before
    // 19 s show that it does not freeze while the ice cuts it off.
    RunTo(13);
    for (int second = 0; second < 5; ++second) {
        const Vec2 before = Where();
        EXPECT_LT(When([before] { return Distance(before, Where()) > 0.5f; }), 19);
    }
}

TEST_P(Walkers, ARollerChargesPastThePlayerToTheEndOfTheLine) {
    Play(R"(
        ############
        #R....=1...#
        ############)");
    RunTo(1);
    EXPECT_TRUE(Shows("di_")) << "ice hides the player";

    RemoveIce(CellCentre(6, 1));
    const double seen = When([] { return Foe().action == ActionEnemy::attack; });
    EXPECT_LT(seen, 1.2);
    if (GetParam() == LevelEngine::Networked) {
        EXPECT_EQ(AnimationOf(Foe()), "lan_phai_in");
    }
    // The networked roller winds up for 0.3 s before it rolls; the local one rolls at once.
    EXPECT_NEAR(When([] { return AnimationOf(Foe()) == "lan_phai"; }) - seen, ByEngine(0.0, 0.3), 0.03);
    EXPECT_NEAR(Pace(), ByEngine(3.5f, 4.5f), 0.01f);

    // The roll can now pass through the hero at column 7 and end at the wall behind, on column 10.
    MakePlayersGhosts();
    RunUntil([] { return Foe().action == ActionEnemy::move; });
    EXPECT_EQ(Where(), CellCentre(10, 1));
    EXPECT_NEAR(Pace(), 1.5f, 0.01f);
}

TEST_P(Walkers, IceLaidInItsWayEndsARoll) {
    Play(R"(
        ###########
        #R.......1#
        ###########)");
    RunUntil([] { return Where().x > 3; });
    LayIce(CellCentre(6, 1));
    RunUntil([] { return Foe().action == ActionEnemy::move; });
    // The roll ends on the last free cell before the ice, and the roller then walks back.
    EXPECT_EQ(Where(), CellCentre(5, 1));
    Run(1);
    EXPECT_EQ(AnimationOf(Foe()), "di_trai");
}

TEST_P(Walkers, ABurrowerSurfacesInItsAreaEvenUnderIce) {
    Play(R"(
        #########
        #U..#..o#
        #########
        #1#######
        #########)",
         "burrow_area = { columns = [6, 6], rows = [2, 2] }");
    // The area counts from 1 and its rows from the top, so column 6 of row 2 is this cell.
    const Vec2 hole = CellCentre(5, 3);
    const Collider& body = *Foe().self.Owner().Get<Collider>();
    EXPECT_NEAR(When([] { return Shows("don_tho"); }), 5, 0.03);
    LayIce(hole);
    RunTo(7.1);
    // While it is underground, its collider is off on the local engine and on on the networked
    // one.
    EXPECT_EQ(body.IsEnabled(), ByEngine(false, true));

    const double surfaced = When([] { return Shows("chui_len"); });
    EXPECT_NEAR(surfaced, ByEngine(8.3, 7.3), 0.03);
    EXPECT_EQ(Where(), hole);
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_NEAR(When([hole] { return Where() != hole; }) - surfaced, 2.1, 0.05);

    // Its area has no free cell now, so it comes up where it went down.
    RunUntil([] { return Shows("don_tho"); });
    RunUntil([] { return Shows("chui_len"); });
    EXPECT_GT(Where().x, hole.x);
}

// A fire tile, walled off from the hero.
constexpr const char* kFireBesideTheHero = R"(
        #####
        #F#1#
        #####)";

TEST_P(Walkers, FireGoesOutUnderIceAndTheOldestWarmUpLightsIt) {
    Play(kFireBesideTheHero);
    // Ice taken off at 10 s starts a warm-up that shows at 14 s and lights the tile at 18 s. The
    // ice that lies there from 14.1 s to 15 s does not stop it; a warm-up counted from 15 s would
    // light the tile only at 23 s. The ice laid at 21 s stays, so neither younger warm-up lights
    // it again.
    FollowFire({
        {1, "lua_chay", kLay},
        {10, "lua_tat", kRemove},
        {13.9, "lua_tat"},
        {14.1, "lua_sapchay", kLay},
        {15, "lua_tat", kRemove},
        {17.9, "lua_tat"},
        {18.1, "lua_chay"},
        // The younger warm-up must not pass a burning tile off as harmless.
        {19.1, "lua_chay", kLay},
        {20, "lua_tat", kRemove},
        {21, "lua_tat", kLay},
        {30, "lua_tat"},
    });
}

TEST_P(Walkers, AWarmUpThatNeverFindsIceLightsTheTileThoughAnotherLitItFirst) {
    Play(kFireBesideTheHero);
    FollowFire({
        {1, "lua_chay", kLay},
        {10, "lua_tat", kRemove},
        {14.1, "lua_sapchay", kLay},
        {15, "lua_tat", kRemove},
        {18.1, "lua_chay"},
        // The warm-up from 15 s looked at a burning tile at 19 s, and lights the tile again at 23 s.
        {19.1, "lua_chay", kLay},
        {20, "lua_tat", kRemove},
        {22.9, "lua_tat"},
        {23.1, "lua_chay"},
        {24.1, "lua_chay"},
    });
}

TEST_P(Walkers, FireThatLightsAgainCatchesThePlayerStandingOnIt) {
    // A cell takes two characters here, and the plus sign lays ice on the fire tile.
    Play(R"(
        # # # #
        # F+1 #
        # # # #)");
    RunTo(1);
    RemoveIce(Where());
    StepHero(KeyCode::Left);
    // The ice went at 1 s, and the two halves of the warm-up take 4 s each. The hero steps onto
    // the tile while it is harmless and dies without another step.
    EXPECT_NEAR(When(HeroIsDead), 9, 0.05);
}

}  // namespace
}  // namespace frostrow
