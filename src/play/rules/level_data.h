#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "play/rules/direction.h"

namespace frostrow {

enum class FruitKind {
    Banana,
    Grapes,
    Watermelon,
    HamiMelon,
    Kiwi,
    Orange,
    Cherry,
    Pear,
    Strawberry,
    Pineapple
};
enum class EnemyKind {
    Walker,
    Shifter,
    Roller,
    Burrower,
    Chaser,
    Jumper,
    BlockBreaker,
    RingBreaker,
    RowBreaker
};
enum class PickupKind { Key, Shield, Speed, RewardedShield, RewardedSpeed };
// In the order of the campaign's chapters.
enum class Theme { Meadow, Pines, Village, Lake, Cave, Springs, Aurora, Castle };

// The names that level files, pictures and rigs go by, in the order of the enums.
inline constexpr std::array<std::string_view, 10> kFruitNames{
    "banana", "grapes", "watermelon", "hamimelon",  "kiwi",
    "orange", "cherry", "pear",       "strawberry", "pineapple"};
inline constexpr std::array<std::string_view, 9> kEnemyNames{"walker",        "shifter",      "roller",
                                                             "burrower",      "chaser",       "jumper",
                                                             "block_breaker", "ring_breaker", "row_breaker"};
inline constexpr std::array<std::string_view, 8> kThemeNames{"meadow", "pines",   "village", "lake",
                                                             "cave",   "springs", "aurora",  "castle"};

constexpr std::string_view NameOf(FruitKind kind) { return kFruitNames[static_cast<std::size_t>(kind)]; }
constexpr std::string_view NameOf(EnemyKind kind) { return kEnemyNames[static_cast<std::size_t>(kind)]; }
constexpr std::string_view NameOf(Theme theme) { return kThemeNames[static_cast<std::size_t>(theme)]; }

// The centre of a cell. Columns count from the left and rows from the bottom, both from 0.
constexpr Vec2 CellCentre(int column, int row) {
    return {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
}

// A rectangle of cells as teleports draw from it: an integer in [min, max), less 0.5, is a cell centre.
struct CellBounds {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    std::vector<Vec2> Cells() const;
};

// What a level file holds. One cell is one world unit, y points up, and the maze's lower left corner is the
// origin. Every position is a cell centre, and every list is in the order in which the drawing reads.
struct LevelData {
    struct Changer {
        Vec2 position;
        Direction direction;
    };
    struct Enemy {
        Vec2 position;
        EnemyKind kind;
    };
    struct Pickup {
        Vec2 position;
        PickupKind kind;
    };
    struct Wave {
        FruitKind fruit;
        std::vector<Vec2> positions;
    };

    // Whether the cell that holds this point is a wall. All that lies outside the maze is one.
    bool IsWall(Vec2 point) const;
    Rect Bounds() const { return {{}, {static_cast<float>(width), static_cast<float>(height)}}; }

    Theme theme = Theme::Meadow;
    // In seconds: the score bonus of a campaign level, the countdown of a versus map.
    float time = 0;

    int width = 0;
    int height = 0;
    // Row by row from the bottom.
    std::vector<bool> walls;

    // The host's and the guest's.
    std::array<Vec2, 2> starts;
    std::vector<Vec2> ice;
    std::vector<Changer> changers;
    // Deadly until ice smothers them.
    std::vector<Vec2> fireTiles;
    // Harmless, but ice laid on them melts.
    std::vector<Vec2> fireSpots;
    std::vector<Enemy> enemies;
    // At most three; a star's place in the list is its id.
    std::vector<Vec2> stars;
    std::vector<Pickup> pickups;
    // At least one, and none is empty.
    std::vector<Wave> waves;

    // Where cherries and burrowers reappear. Each holds a free cell.
    CellBounds teleportArea;
    CellBounds burrowArea;
};

}  // namespace frostrow
