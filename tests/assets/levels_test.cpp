/*
 * Loads the shipped levels and checks them against the design rules of the campaign and the versus
 * maps. The helpers reduce a level to what the rules compare: the names of its ingredients, the
 * floor it shares with another maze, or the contents of a cell as text. Mirroring is done about
 * the centre of the maze, with a flip of 1 or -1 for each axis. The tests trace the level number
 * or name, so a failure points to the level to edit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ports/assets.h"
#include "level/flood.h"
#include "level/level_check.h"
#include "play/rules/level_file.h"

namespace frostrow {
namespace {

constexpr int kChapterLength = 10;
// The largest maze that is on the screen all at once.
constexpr int kScreenColumns = 21;
constexpr int kScreenRows = 15;

const Assets kAssets("assets");

LevelData Level(int number) { return LoadLevel(kAssets, fmt::format("level_{}", number)); }

// The enemies of a level, the fire tile among them.
std::set<std::string_view> DangersOf(const LevelData& level) {
    std::set<std::string_view> dangers;
    for (const LevelData::Enemy& enemy : level.enemies) dangers.insert(NameOf(enemy.kind));
    if (!level.fireTiles.empty()) dangers.insert("fire tile");
    return dangers;
}

std::set<std::string_view> IngredientsOf(const LevelData& level) {
    // Builds on DangersOf, so the names of enemies and the fire tile match in both sets, as the
    // lookup of new dangers needs.
    std::set<std::string_view> ingredients = DangersOf(level);
    for (const LevelData::Wave& wave : level.waves) ingredients.insert(NameOf(wave.fruit));
    if (!level.fireSpots.empty()) ingredients.insert("fire spot");
    if (!level.changers.empty()) ingredients.insert("changer");
    if (!level.ice.empty()) ingredients.insert("ice");
    return ingredients;
}

// Ice counts as needed when some fruit of any wave cannot be walked to from the first start while
// ice and fire tiles both block the way.
bool NeedsIce(const LevelData& level) {
    std::vector<Vec2> obstacles = level.ice;
    obstacles.insert(obstacles.end(), level.fireTiles.begin(), level.fireTiles.end());
    const Flood onFoot = Flood::Walking(level, level.starts[0], obstacles);
    return std::ranges::any_of(level.waves, [&](const LevelData::Wave& wave) {
        return std::ranges::any_of(wave.positions, [&](Vec2 fruit) { return !onFoot.CostTo(fruit); });
    });
}

// The point's image when the maze is flipped along each axis on which `flip` is -1.
Vec2 Flipped(const LevelData& level, Vec2 point, Vec2 flip) {
    // With the centre at (5, 4), a flip of {-1, 1} takes (2, 3) to (8, 3).
    return level.Bounds().Centre() + (point - level.Bounds().Centre()) * flip;
}

// The share of floor that two mazes have in common, laid centre on centre.
float Likeness(const LevelData& a, const LevelData& b, Vec2 flip) {
    // Mazes may differ in size, so a cell of `a` is flipped about the centre of `a` and then
    // shifted by the distance between the centres.
    const Vec2 offset = b.Bounds().Centre() - a.Bounds().Centre();
    int shared = 0;
    for (int row = 0; row < a.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            const Vec2 cell = CellCentre(column, row);
            shared += !a.IsWall(cell) && !b.IsWall(Flipped(a, cell, flip) + offset);
        }
    }
    // Floor in either maze is the sum of both less the shared part, which would otherwise count
    // twice. With 100 and 90 floor cells and 80 shared, the likeness is 80 / 110, about 0.73.
    const auto either = std::ranges::count(a.walls, false) + std::ranges::count(b.walls, false) - shared;
    return static_cast<float>(shared) / static_cast<float>(either);
}

// All that lies in a cell, as seen in a maze that is flipped that way.
std::string ContentsOf(const LevelData& level, Vec2 cell, Vec2 flip = {1, 1}) {
    std::string contents = fmt::format("{} {} {} {} {}", level.IsWall(cell), Holds(level.ice, cell),
                                       Holds(level.fireTiles, cell), Holds(level.fireSpots, cell),
                                       Holds(level.burrowArea.Cells(), cell));
    // One character for each wave, so fruit in the first wave does not match fruit in the second.
    for (const LevelData::Wave& wave : level.waves) contents += Holds(wave.positions, cell) ? 'o' : '.';
    for (const auto& [position, kind] : level.enemies) {
        if (position == cell) contents += NameOf(kind);
    }
    for (const auto& [position, direction] : level.changers) {
        // A changer's direction is mirrored as well: one that points left, (-1, 0), reads as (1,
        // 0) under a flip of {-1, 1}.
        const Vec2 step = Step(direction) * flip;
        if (position == cell)
            contents += fmt::format(" {} {}", static_cast<int>(step.x), static_cast<int>(step.y));
    }
    return contents;
}

TEST(ShippedLevels, AllCanBeCollectedAndGiveAHeadStart) {
    for (const std::string& name : ShippedLevelNames()) {
        EXPECT_THAT(FindFaults(LoadLevel(kAssets, name)), testing::IsEmpty()) << name;
        // Checks only that the file opens like a TOML comment, not what the comment says.
        EXPECT_THAT(kAssets.Read(fmt::format("levels/{}.toml", name)), testing::StartsWith("# "))
            << "states no idea";
    }
}

TEST(ShippedLevels, CampaignLevelsKeepTheHouseRules) {
    int keys = 0;
    for (int number = 1; number <= kCampaignLevels; ++number) {
        SCOPED_TRACE(number);
        const LevelData level = Level(number);
        // Integer division puts levels 1 to 10 in the first theme and 11 to 20 in the second, so
        // the order of Theme must follow that of the chapters.
        EXPECT_EQ(level.theme, static_cast<Theme>((number - 1) / kChapterLength));
        EXPECT_TRUE(level.width <= kScreenColumns && level.height <= kScreenRows);
        EXPECT_EQ(level.stars.size(), 3);
        EXPECT_NE(level.starts[0], level.starts[1]);
        EXPECT_GE(level.waves.size(), number == 1 ? 1 : 2);
        // The first chapter is exempt. From level 11 on, some fruit must be out of reach on foot.
        EXPECT_TRUE(number <= kChapterLength || NeedsIce(level));
        // A level remembers one flag for each kind of pickup, so a second of a kind would vanish with the
        // first.
        std::set<PickupKind> kinds;
        for (const LevelData::Pickup& pickup : level.pickups) EXPECT_TRUE(kinds.insert(pickup.kind).second);
        // Adds one at most for each level, so the total is the number of levels with a key, which
        // must be within 5 of half the campaign.
        keys += kinds.contains(PickupKind::Key);
    }
    EXPECT_NEAR(keys, kCampaignLevels / 2.0, 5);
}

TEST(ShippedLevels, NewThingsComeOneAtATimeAndAllByLevelSixty) {
    // The first level holds only what the tutorial has shown.
    std::set<std::string_view> met = IngredientsOf(Level(1));
    for (int number = 2; number <= 60; ++number) {
        const LevelData level = Level(number);
        const std::set<std::string_view> dangers = DangersOf(level);
        int novelties = 0;
        for (const std::string_view name : IngredientsOf(level)) {
            // An insert that fails means the thing was met in an earlier level. One that succeeds
            // also marks it as met for the later ones.
            if (!met.insert(name).second) continue;
            // The count goes up inside the check, so a second new thing in the same level makes it
            // 2 and fails.
            EXPECT_EQ(++novelties, 1) << name << " in level " << number;
            // A new enemy or fire tile must be the sole kind of danger in its level, though it may
            // appear there several times. New fruit and other things may come alongside dangers
            // already met.
            EXPECT_TRUE(!dangers.contains(name) || dangers.size() == 1) << name << " is not met alone";
        }
    }
    EXPECT_THAT(met, testing::IsSupersetOf(kFruitNames));
    EXPECT_THAT(met, testing::IsSupersetOf(kEnemyNames));
    EXPECT_THAT(met, testing::IsSupersetOf({"fire tile", "fire spot", "changer", "ice"}));
}

TEST(ShippedLevels, EachChapterIsLongerThanTheLast) {
    // Holds one total for each chapter. The campaign must be a whole number of chapters, or the
    // last levels would index past the end.
    std::vector<int> steps(kCampaignLevels / kChapterLength);
    for (int index = 0; index < kCampaignLevels; ++index)
        steps[index / kChapterLength] += TourLength(Level(index + 1));
    EXPECT_TRUE(std::ranges::is_sorted(steps)) << testing::PrintToString(steps);
}

TEST(ShippedLevels, NoneIsACopyOrMirrorOfAnother) {
    const std::vector<std::string> names = ShippedLevelNames();
    std::vector<LevelData> earlier;
    for (const std::string& name : names) {
        LevelData level = LoadLevel(kAssets, name);
        // Comparing with earlier levels alone covers each pair once. Levels are added in the order
        // of `names`, so the same index finds the name of the other level.
        for (std::size_t other = 0; other < earlier.size(); ++other) {
            // The maze as it is, mirrored left to right, mirrored top to bottom, and turned by
            // half.
            for (const Vec2 flip : {Vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                EXPECT_LT(Likeness(level, earlier[other], flip), 0.85f) << name << " and " << names[other];
            }
        }
        earlier.push_back(std::move(level));
    }
}

TEST(ShippedLevels, VersusMapsAreLargeAndTheSameFromBothStarts) {
    for (int number = 1; number <= kVersusMaps; ++number) {
        SCOPED_TRACE(number);
        const LevelData map = LoadLevel(kAssets, fmt::format("Map{}", number));
        // A versus map must exceed the screen in both directions, where a campaign level must fit
        // in both.
        EXPECT_TRUE(map.width > kScreenColumns && map.height > kScreenRows);
        EXPECT_TRUE(map.time >= 120 && map.time <= 180);
        EXPECT_TRUE(map.stars.empty() && map.pickups.empty());

        // Only floor that can be walked to from the first start is compared, so differences in
        // closed-off parts do not matter.
        const Flood floor = Flood::Walking(map, map.starts[0]);
        const auto isSymmetry = [&](Vec2 flip) {
            // The flip must carry one start onto the other. Each cell, with its directions
            // mirrored, must then read the same as its image does unmirrored.
            return Flipped(map, map.starts[0], flip) == map.starts[1] &&
                   std::ranges::all_of(floor.Cells(), [&](Vec2 cell) {
                       return ContentsOf(map, cell, flip) == ContentsOf(map, Flipped(map, cell, flip));
                   });
        };
        // A left-to-right mirror or a half turn will do, but a top-to-bottom mirror alone will
        // not.
        EXPECT_TRUE(isSymmetry({-1, 1}) || isSymmetry({-1, -1}));
    }
}

}  // namespace
}  // namespace frostrow
