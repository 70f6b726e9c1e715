#include "level/level_check.h"

#include <fmt/format.h>

#include "level/flood.h"

namespace frostrow {
namespace {

// A player who stands still is safe for this long: the entry wipe hides most of it.
constexpr float kHeadStartSeconds = 5;
// In cells a second, and no less than the enemies' real speeds.
constexpr float kEnemySpeed = 2;
constexpr float kShifterSpeed = 2.5f;
// What getting past a block takes, in steps that the enemy could have walked instead.
constexpr int kBreakCost = 5;
constexpr int kJumpCost = 4;

using Move = Flood::Move;
using Faults = std::vector<std::string>;

// A cell as the designer finds it in the drawing.
std::string Describe(const LevelData& level, Vec2 cell) {
    return fmt::format("column {}, row {}", std::ceil(cell.x), level.height - std::floor(cell.y));
}

// Where a pineapple can get to. It hops over a single wall or block, and any floor may hold a block.
Flood Hopping(const LevelData& level, Vec2 from) {
    return Flood(level, from, [&](Vec2 cell, Direction direction) -> std::optional<Move> {
        for (const Vec2 next : {cell + Step(direction), cell + Step(direction) * 2}) {
            if (!level.IsWall(next)) return Move{next};
        }
        return std::nullopt;
    });
}

// Whether a row of ice can reach the fire from where the player has got to, however often it lights again. A
// row goes the way that the player faces, and a player turns on the spot only towards something solid: facing
// a fire means walking into it. So the player has to come to the row's start that way.
bool CanSmother(const LevelData& level, const Flood& reach, Vec2 fire) {
    const auto isChanger = [&](Vec2 cell) {
        return std::ranges::count(level.changers, cell, &LevelData::Changer::position) > 0;
    };
    return std::ranges::any_of(kDirections, [&](Direction way) {
        for (Vec2 stand = fire - Step(way); !level.IsWall(stand); stand -= Step(way)) {
            if (reach.CostTo(stand) && reach.CostTo(stand - Step(way))) return true;
            if (isChanger(stand)) break;
        }
        return false;
    });
}

// Ice can always be broken, so walls keep a player out, and fires that no row of ice can reach.
Flood OnFoot(const LevelData& level, Vec2 start) {
    std::vector<Vec2> burning = level.fireTiles;
    for (;;) {
        Flood reach = Flood::Walking(level, start, burning);
        const auto smothered =
            std::ranges::find_if(burning, [&](Vec2 fire) { return CanSmother(level, reach, fire); });
        if (smothered == burning.end()) return reach;
        burning.erase(smothered);
    }
}

void CheckReach(const LevelData& level, int player, Faults& faults) {
    const Flood reach = OnFoot(level, level.starts[player]);
    // What moves gets off a fire again.
    const auto require = [&](const std::vector<Vec2>& cells, std::string_view what, bool moves = false) {
        const auto lost = std::ranges::find_if(cells, [&](Vec2 at) {
            return !level.IsWall(at) && !reach.CostTo(at) && !(moves && Holds(level.fireTiles, at));
        });
        if (lost == cells.end()) return;
        faults.push_back(
            fmt::format("{} {}, out of player {}'s reach", what, Describe(level, *lost), player + 1));
    };

    require(level.stars, "a star lies at");
    for (const LevelData::Pickup& pickup : level.pickups) require({pickup.position}, "a pickup lies at");
    for (const LevelData::Wave& wave : level.waves) {
        require(wave.positions, "a fruit lies at");
        if (wave.fruit == FruitKind::Cherry)
            require(level.teleportArea.Cells(), "a cherry can land on", true);
        // One flood serves them all: a pineapple that cannot walk to the first has been reported above.
        if (wave.fruit == FruitKind::Pineapple) {
            require(Hopping(level, wave.positions.front()).Cells(), "a pineapple can hop to", true);
        }
    }
    if (std::ranges::count(level.enemies, EnemyKind::Burrower, &LevelData::Enemy::kind) > 0) {
        require(level.burrowArea.Cells(), "a burrower can surface at", true);
    }
}

// How enemies get about while the players stand still.
class Opening final {
public:
    explicit Opening(const LevelData& level) : level(level) {}

    bool Threatens(const LevelData::Enemy& enemy, Vec2 start) const {
        const float speed = enemy.kind == EnemyKind::Shifter ? kShifterSpeed : kEnemySpeed;
        const int steps = static_cast<int>(std::ceil(speed * kHeadStartSeconds));
        const Flood flood(level, enemy.position, [&](Vec2 cell, Direction direction) {
            return MoveOf(enemy.kind, cell, direction);
        });
        return std::ranges::any_of(flood.Cells(), [&](Vec2 cell) {
            return Strikes(enemy.kind, cell, steps - *flood.CostTo(cell), start);
        });
    }

private:
    // The kinds that go straight on and turn only where they are stopped.
    static bool KeepsStraight(EnemyKind kind) {
        return kind == EnemyKind::Walker || kind == EnemyKind::Shifter || kind == EnemyKind::Roller ||
               kind == EnemyKind::Burrower;
    }

    // A block that was placed on a fire spot is gone before the head start is over.
    bool Blocked(Vec2 cell) const {
        return level.IsWall(cell) || (Holds(level.ice, cell) && !Holds(level.fireSpots, cell));
    }

    // The free cells in a straight line, without `from` itself.
    std::vector<Vec2> Run(Vec2 from, Direction direction) const {
        std::vector<Vec2> cells;
        while (!Blocked(from += Step(direction))) cells.push_back(from);
        return cells;
    }

    std::optional<Move> MoveOf(EnemyKind kind, Vec2 cell, Direction direction) const {
        const Vec2 next = cell + Step(direction);
        if (!Blocked(next)) {
            if (!KeepsStraight(kind)) return Move{next};
            const std::vector<Vec2> run = Run(cell, direction);
            return Move{run.back(), static_cast<int>(run.size())};
        }
        const bool breaks = kind == EnemyKind::BlockBreaker || kind == EnemyKind::RingBreaker ||
                            kind == EnemyKind::RowBreaker;
        if (breaks && !level.IsWall(next)) return Move{next, kBreakCost};
        const Vec2 landing = next + Step(direction);
        if (kind == EnemyKind::Jumper && !Blocked(landing)) return Move{landing, kJumpCost};
        return std::nullopt;
    }

    // Whether an enemy on `cell` gets to `start` in a straight line with the steps that it has left.
    bool Strikes(EnemyKind kind, Vec2 cell, int steps, Vec2 start) const {
        return std::ranges::any_of(kDirections, [&](Direction direction) {
            return std::ranges::any_of(Run(cell, direction), [&](Vec2 passed) {
                if (Distance(cell, passed) > static_cast<float>(steps)) return false;
                return passed == start || (kind == EnemyKind::Roller && InSight(passed, start));
            });
        });
    }

    bool InSight(Vec2 from, Vec2 to) const {
        return std::ranges::any_of(kDirections, [&](Direction way) { return Holds(Run(from, way), to); });
    }

    const LevelData& level;
};

}  // namespace

std::vector<std::string> ShippedLevelNames() {
    std::vector<std::string> names;
    for (int number = 1; number <= kCampaignLevels; ++number)
        names.push_back(fmt::format("level_{}", number));
    for (int number = 1; number <= kVersusMaps; ++number) names.push_back(fmt::format("Map{}", number));
    return names;
}

std::vector<std::string> FindFaults(const LevelData& level) {
    Faults faults;
    for (const int player : {0, 1}) {
        CheckReach(level, player, faults);
        for (const LevelData::Enemy& enemy : level.enemies) {
            if (!Opening(level).Threatens(enemy, level.starts[player])) continue;
            faults.push_back(fmt::format("the {} at {} can get to player {} within {} s", NameOf(enemy.kind),
                                         Describe(level, enemy.position), player + 1, kHeadStartSeconds));
        }
    }
    return faults;
}

int TourLength(const LevelData& level) {
    int steps = 0;
    Vec2 at = level.starts.front();
    for (const LevelData::Wave& wave : level.waves) {
        for (std::vector<Vec2> left = wave.positions; !left.empty(); std::erase(left, at)) {
            const Flood flood = Flood::Walking(level, at);
            const auto nearest = std::ranges::find_first_of(flood.Cells(), left);
            if (nearest == flood.Cells().end()) break;
            at = *nearest;
            steps += *flood.CostTo(at);
        }
    }
    return steps;
}

}  // namespace frostrow
