/*
 * Runs the enemies that hunt the player through small drawn mazes and checks their ways, their
 * animations and their timing, and then what enemies of nine kinds have in common when they meet
 * the hero or a row of ice. Play starts a drawing, When runs the level until a condition holds and
 * gives the time, and a difference of two such times is the length of a phase. The enemy under
 * test is the one that Foe returns. Cells count from the lower left corner, and a cell's centre
 * lies half a cell further on.
 */
#include <gmock/gmock.h>

#include "play/rules/ice.h"
#include "play/rules/ice_rows.h"
#include "play/rules/masks.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

using testing::ElementsAre;

Vec2 Where() { return Foe().self.Position(); }
bool IsBreaking() { return Foe().action == ActionEnemy::destroy_Ice; }
// Needs a block on the cell, because the result of the probe is used unchecked.
bool IsShattered(Vec2 cell) { return Ice::Of(Probe(cell, Mask::kIce))->IsLeaving(); }

// Puts the kind under test where the drawing has an E, so that one maze serves several kinds.
std::string With(char enemy, std::string drawing) {
    std::ranges::replace(drawing, 'E', enemy);
    return drawing;
}

using Pursuers = EnemyArena;
ON_BOTH_ENGINES(Pursuers);

TEST_P(Pursuers, AChaserTakesTheWayRoundAndWandersWhileThereIsNone) {
    Play(R"(
        #########
        #C......#
        #######.#
        #1=.....#
        #########)");
    // It stands in its first frame, so it sets out by wandering.
    EXPECT_NEAR(When([] { return !Foe().moveRandom; }), 4, 0.03);
    // The ice beside the hero closes the one way, so the chaser falls back to wandering. That
    // lasts its full 4 s even though the way opens at once.
    const double stuck = When([] { return Foe().moveRandom; });
    RemoveIce(CellCentre(2, 1));
    MakePlayersGhosts();
    EXPECT_NEAR(When([] { return !Foe().moveRandom; }) - stuck, 4, 0.03);
    // The longest way is 6 cells right, 2 down and 6 left. At 2 cells a second these 14 cells take
    // 7 s, after the 4 s of wandering and with half a second to spare.
    EXPECT_LT(When([] { return Where() == Hero().Position(); }) - stuck, 4 + 14 / 2.0 + 0.5);
}

TEST_P(Pursuers, AJumperCrouchesAndHopsOverOneBlock) {
    Play(R"(
        #########
        #########
        #J..=..1#
        #########)");
    const double crouched = When([] { return Foe().action == ActionEnemy::jump; });
    EXPECT_EQ(AnimationOf(Foe()), "nhay_phai");
    EXPECT_NEAR(When([] { return Where() != CellCentre(3, 1); }) - crouched, 0.3, 0.03);
    // Past the middle of the block at column 4, so it must be drawn as airborne until it lands on
    // column 5.
    RunUntil([] { return Where().x > 4.5f; });
    EXPECT_EQ(Foe().skelectionAnimation->sortingOrder, Order::kAirborne);

    EXPECT_NEAR(When([] { return Foe().action == ActionEnemy::move; }) - crouched, 1.14, 0.03);
    EXPECT_NEAR(Where().x, 5.5f, 0.15f);
    EXPECT_EQ(Foe().skelectionAnimation->sortingOrder, Order::kActor);
    RunUntil(HeroIsDead);
}

TEST_P(Pursuers, AJumperFacingTwoBlocksWaitsUntilItCanHopAnotherWay) {
    Play(R"(
        ########
        ########
        ###=...#
        ######.#
        #J..==1#
        ########)");
    RunTo(10);
    // A hop covers two cells, and the one to the right would end on the second block. The one up,
    // over the wall, would end on the ice at (3, 3), so removing that ice frees the jumper.
    EXPECT_EQ(Where(), CellCentre(3, 1));
    RemoveIce(CellCentre(3, 3));
    Run(0.1f);
    EXPECT_EQ(AnimationOf(Foe()), "nhay_len");
    RunUntil(HeroIsDead);
}

TEST_P(Pursuers, EachBreakerClearsItsOwnPatternAfterItsOwnDelay) {
    const struct {
        char kind;
        std::string_view animation;
        double delay;
        std::vector<Vec2> left;
    } breakers[]{
        {'B', "phabang_phai_2", 0.8, {{3.5f, 1.5f}, {4.5f, 1.5f}, {5.5f, 2.5f}, {6.5f, 2.5f}, {2.5f, 3.5f}}},
        {'L', "phabang_phai_4", 1.1, {{3.5f, 1.5f}, {4.5f, 1.5f}, {2.5f, 3.5f}}},
        {'O', "phabang_phai_5", 1.2, {{5.5f, 2.5f}, {6.5f, 2.5f}}},
    };
    for (const auto& breaker : breakers) {
        SCOPED_TRACE(breaker.kind);
        Play(With(breaker.kind, R"(
            ##########
            ##=#######
            #E..===.1#
            ###==#####
            ##########)"));
        const double stopped = When(IsBreaking);
        EXPECT_EQ(Where(), CellCentre(3, 2));
        EXPECT_EQ(AnimationOf(Foe()), breaker.animation);
        EXPECT_NEAR(When([] { return IsShattered(CellCentre(4, 2)); }) - stopped, breaker.delay, 0.05);

        // It walks on only when its work is done, so the ice that is left now is final.
        RunUntil([] { return Where().x > 3.8f; });
        EXPECT_EQ(IceCells(), breaker.left);
        RunUntil(HeroIsDead);
    }
}

TEST_P(Pursuers, ABreakerGoesOnWhenItsGapIsFilledAtOnce) {
    // The B kind is tried on the local engine alone.
    for (const char kind : std::string(ByEngine("BLO", "LO"))) {
        SCOPED_TRACE(kind);
        Play(With(kind, R"(
            #######
            #E.=.1#
            #######)"));
        RunUntil([] { return IceCells().empty(); });
        // Fills the gap before the breaker can pass, so it has to break a second time to reach the
        // hero.
        LayIce(CellCentre(3, 1));
        EXPECT_LT(When(HeroIsDead), 9);
    }
}

TEST_P(Pursuers, BreakersWanderWhereOnlyWallsStopThem) {
    for (const char kind : {'B', 'L'}) {
        SCOPED_TRACE(kind);
        Play(With(kind, R"(
            #########
            #...E.#1#
            #########)"));
        const double stopped = When([] { return Foe().moveRandom; });
        EXPECT_NEAR(Where().x, 5.5f, 0.05f);
        // Breaking would end this wait early and fail the 6 s, as there is no ice here to break.
        EXPECT_NEAR(When([] { return !Foe().moveRandom || IsBreaking(); }) - stopped, 6, 0.03);
    }
}

using BlockBreakerChoice = EnemyArena;
INSTANTIATE_TEST_SUITE_P(, BlockBreakerChoice, testing::Values(LevelEngine::Networked), EngineName);

TEST_P(BlockBreakerChoice, PrefersTheSideTowardThePlayer) {
    const struct {
        std::string_view drawing;
        std::string_view animation;
    } cases[]{
        {"######\n####1#\n#=####\n#B=###\n######", "phabang_phai_2"},
        {"######\n####1#\n#=####\n#B####\n#=####\n######", "phabang_len_2"},
        {"#####\n##1##\n##=##\n#=B=#\n#####", "phabang_len_2"},
        {"#####\n##=##\n#=B=#\n#####\n##1##\n#####", "phabang_phai_2"},
        {"######\n###=##\n#1#B=#\n###=##\n######", "phabang_xuong_2"},
    };
    for (const auto& [drawing, animation] : cases) {
        Play(drawing);
        RunUntil(IsBreaking);
        EXPECT_EQ(AnimationOf(Foe()), animation) << drawing;
    }
}

using Encounters = EnemyArena;
ON_BOTH_ENGINES(Encounters);

TEST_P(Encounters, EveryKindBreaksAShieldThenKillsAndReturnsAtTheRevive) {
    for (const char kind : std::string_view("WSRUCJBOL")) {
        SCOPED_TRACE(kind);
        Play(With(kind, R"(
            #######
            #######
            #E..1.#
            #######)"));
        GiveShield();
        const Collider& hero = *Hero().Get<Collider>();
        const auto touches = [&] {
            return std::ranges::count(hero.Touching(), Foe().self.Owner().Get<Collider>());
        };
        // The first touch costs the shield and not the life.
        RunUntil(touches);
        Run(0.05f);
        EXPECT_FALSE(HeroIsDead());

        // Those that stay on the player's cell touch it again only when it comes back.
        StepHero(KeyCode::Right);
        RunUntil(HeroIsDead);

        Run(0.5f);
        // Lets the enemy get away from its first cell, so that finding it there after the revive
        // proves a return.
        RunUntil([] { return Where().x > 3; });
        LayIce(CellCentre(1, 1));
        ReviveHero();
        EXPECT_EQ(Where(), CellCentre(1, 1));
        Run(0.05f);
        // The return clears the ice from the enemy's first cell, except that the local engine's
        // jumper leaves it there.
        EXPECT_EQ(IceCells().empty(), kind != 'J' || GetParam() == LevelEngine::Networked);
        RunUntil([] { return !HeroIsDead(); });
        RunUntil([] { return Where().x > 2.4f; });
    }
}

TEST_P(Encounters, ARowOfIceStopsShortOfEveryKind) {
    for (const char kind : std::string_view("WSRUCJBOL")) {
        SCOPED_TRACE(kind);
        Play(With(kind, R"(
            ###########
            ###########
            #E......#1#
            ###########)"));
        // The enemy is on its way from column 2 to column 3. The row comes toward it from column 5
        // and has to end at column 4.
        RunUntil([] { return Where().x > 2.6f; });
        Find<IceRows>()->Build(CellCentre(5, 1), Direction::dir_Left);
        Run(0.3f);
        EXPECT_THAT(IceCells(), ElementsAre(CellCentre(4, 1), CellCentre(5, 1)));
    }
}

}  // namespace
}  // namespace frostrow
