#include "core/data/campaign.h"
#include "engine/path/path_graph.h"
#include "engine/ports/assets.h"
#include "engine/scene/time.h"
#include "play/rules/ice.h"
#include "play/rules/ice_rows.h"
#include "play/rules/level_file.h"
#include "play/rules/masks.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

// Plays a level with a player whom nothing harms, who turns up here and there and lays and breaks rows at
// random. It fails the test when an enemy gets where it must not be, or stands for too long.
class Soak {
public:
    Soak(TestRuntime& device, std::uint64_t seed) : device(device), seed(seed), random(seed) {
        Log::SetTap([](Log::Level, std::string_view text) { ADD_FAILURE() << text; }, Log::Level::Error);
        for (EnemyCore* enemy : AllEnemies()) {
            if (enemy->self.Owner().layer == Layer::kEnemy) watches.push_back({enemy});
        }
    }

    void Run(double seconds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const double start = Time::Now();
        for (Watch& watch : watches) watch.excusedAt = start;
        for (double next = start; Time::Now() < start + seconds && !testing::Test::HasFailure();) {
            if (Time::Now() >= next) {
                Meddle();
                next += random.Range(0.2f, 1.5f);
            }
            // An uneven frame rate, down to the slowest that there is.
            device.Step(random.Range(0.01f, Time::kMaxDelta));
            for (Watch& watch : watches) Check(watch);
        }
    }

private:
    static constexpr double kLongestStand = 40;

    struct Watch {
        EnemyCore* enemy;
        Vec2 cell;
        // When it last moved, or could not.
        double excusedAt = 0;
        // It got onto this cell through the air or the ground.
        bool landed = true;
        // Frames in a row that it has stood in a block: a contact begins only in the frame after the touch.
        int framesInIce = 0;
    };

    Vec2 AnyCell(const std::function<bool(Vec2)>& fits) {
        for (;;) {
            const Vec2 cell = CellCentre(random.Range(0, 21), random.Range(0, 15));
            if (graph.IsWalkable(cell) ? fits(cell) : Probe(cell, Mask::kIce) && fits(cell)) return cell;
        }
    }

    void Meddle() {
        const Vec2 cell = AnyCell([](Vec2) { return true; });
        const std::vector<Ice*> blocks = FindAll<Ice>();
        if (random.Range(0, 5) == 0 && !Probe(cell, Mask::kStopsIce)) {
            hero.SetPosition(cell);
        } else if (random.Range(0, 40) >= std::ssize(blocks)) {
            rows.Build(cell, random.Pick(kDirections));
        } else {
            rows.Break(random.Pick(blocks)->Position(), random.Pick(kDirections));
        }
    }

    void Check(Watch& watch) {
        const EnemyCore& enemy = *watch.enemy;
        const Vec2 position = enemy.self.Position();
        const Vec2 cell = PathGraph::CentreOf(position);
        const bool inItsWay = enemy.action == ActionEnemy::jump || enemy.action == ActionEnemy::inGroud;
        const bool moved = std::exchange(watch.cell, cell) != cell;
        watch.landed = inItsWay || (watch.landed && !moved);
        if (moved || !HasFreeSide(cell) || IsRollerAtRest(enemy) || IsWaitingForAWay(enemy, cell)) {
            watch.excusedAt = Time::Now();
        }

        const std::string& name = enemy.self.Owner().name;
        const auto where = [&] {
            return fmt::format("{} at ({}, {}), {} s", name, position.x, position.y, Time::Now());
        };
        EXPECT_TRUE(IsOnGridLine(position, cell)) << "off the grid: " << where();
        EXPECT_TRUE(enemy.action == ActionEnemy::jump || !Probe(position, Mask::kWall))
            << "in a wall: " << where();
        watch.framesInIce = watch.landed || !Probe(cell, Mask::kIce) ? 0 : watch.framesInIce + 1;
        EXPECT_LT(watch.framesInIce, 2) << "in ice: " << where();
        EXPECT_LT(Time::Now() - watch.excusedAt, kLongestStand) << "stuck: " << where();
    }

    // A hunt that hands over to a walk between two centres may leave a float's breadth of drift, which the
    // walk takes out as it lands on its marker.
    static bool IsOnGridLine(Vec2 position, Vec2 cell) {
        constexpr float kDrift = 1e-4f;
        return std::abs(position.x - cell.x) < kDrift || std::abs(position.y - cell.y) < kDrift;
    }

    static bool HasFreeSide(Vec2 cell) {
        return std::ranges::any_of(kDirections,
                                   [cell](Direction way) { return !Probe(cell + Step(way), Mask::kSolid); });
    }

    // A follower whose prey is walled off stands on the nearest cell that it can reach until a way opens.
    bool IsWaitingForAWay(const EnemyCore& enemy, Vec2 cell) const {
        return enemy.follower && enemy.follower->IsEnabled() && graph.NextStep(cell, hero.Position()) == cell;
    }

    static bool IsRollerAtRest(const EnemyCore& enemy) {
        return enemy.action == ActionEnemy::idle && enemy.self.Owner().name == NameOf(EnemyKind::Roller);
    }

    // Stands in for the player, whose own controls and contacts are switched off.
    static Object& Puppet() {
        Object& player = *FindWithTag(Tag::kPlayer).at(0);
        for (const auto& component : player.Components()) {
            if (!dynamic_cast<Collider*>(component.get())) component->SetEnabled(false);
        }
        for (Object* object : RootObjects()) {
            for (Collider* collider : object->GetAll<Collider>()) {
                if (LayerMask{Layer::kFruit, Layer::kPickup}.Has(collider->Owner().layer))
                    collider->SetEnabled(false);
            }
        }
        return player;
    }

    TestRuntime& device;
    std::uint64_t seed;
    Random random;
    Object& hero = Puppet();
    IceRows& rows = *Find<IceRows>();
    const PathGraph& graph = *PathGraph::Active();
    std::vector<Watch> watches;
};

using SlowEnemySoak = EnemyArena;
ON_BOTH_ENGINES(SlowEnemySoak);

TEST_P(SlowEnemySoak, AllKindsKeepToTheMazeAndKeepMovingForTenMinutesOfRandomIce) {
    Play(R"(
        ###############
        #W....#...S..R#
        #.###.#.#.##..#
        #.#U....#...#.#
        #.#.##.##.#...#
        #...#C..F.#.#J#
        ##.##.#.#...#.#
        #B..>...#.##..#
        #.###.#...O#.##
        #L....#.#....1#
        ###############)");
    Soak(lan.host, 1).Run(600);
}

class SlowShippedLevel : public NetworkedLevelTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, SlowShippedLevel, testing::Range(1, kLastLevel + 1),
                         testing::PrintToStringParamName());

TEST_P(SlowShippedLevel, ItsEnemiesKeepToTheMazeForAMinute) {
    lan.PlayAlone(LevelSceneName(GetParam()));
    lan.RunFrames(2);
    Soak(lan.host, GetParam()).Run(60);
}

}  // namespace
}  // namespace frostrow
