/*
 * Parses one sample level and checks where each symbol lands, then spoils that sample in one place
 * at a time and checks the refusal. Text rows run from the top down while y grows upwards, so the
 * expected positions are flipped against the drawing.
 */
#include "play/rules/level_file.h"

#include <gmock/gmock.h>

#include "engine/ports/assets.h"
#include "support/drawn_level.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

constexpr std::string_view kLevel = R"(theme = "lake"
time = 45
burrow_area = { columns = [2, 3], rows = [3, 4] }
maze = '''
# # # # # # #
# 1 > . v k #
# = *+F ~ U #
# . 2 . < $ #
# # # # # # #
'''
[[wave]]
fruit = "pear"
grid = '''
# # # # # # #
# . . . . . #
# o . . . o #
# . . . . . #
# # # # # # #
'''
)";

// The name "f" becomes the prefix of the message. A text that is wrongly accepted returns
// "accepted", which matches no expected refusal, and an exception of another type fails the test.
std::string RefusalOf(std::string_view text) {
    try {
        ParseLevel(text, "f");
    } catch (const AssetError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelFile, PlacesEverythingOnCellCentresWithYUp) {
    const LevelData level = ParseLevel(kLevel);
    EXPECT_EQ(level.theme, Theme::Lake);
    EXPECT_EQ(level.time, 45);
    EXPECT_EQ(level.Bounds().max, (Vec2{7, 5}));
    EXPECT_THAT(level.starts, ElementsAre(Vec2{1.5, 3.5}, Vec2{2.5, 1.5}));
    // A + puts ice on the symbol before it without taking a column: *+ is a star and ice at x 2.5,
    // and the F after it stands at 3.5.
    EXPECT_THAT(level.ice, ElementsAre(Vec2{1.5, 2.5}, Vec2{2.5, 2.5}));
    EXPECT_THAT(level.stars, ElementsAre(Vec2{2.5, 2.5}));
    EXPECT_THAT(level.fireTiles, ElementsAre(Vec2{3.5, 2.5}));
    EXPECT_THAT(level.fireSpots, ElementsAre(Vec2{4.5, 2.5}));
    EXPECT_THAT(level.changers, ElementsAre(FieldsAre(Vec2{2.5, 3.5}, Direction::dir_Right),
                                            FieldsAre(Vec2{4.5, 3.5}, Direction::dir_Down),
                                            FieldsAre(Vec2{4.5, 1.5}, Direction::dir_Left)));
    EXPECT_THAT(level.enemies, ElementsAre(FieldsAre(Vec2{5.5, 2.5}, EnemyKind::Burrower)));
    EXPECT_THAT(level.pickups, ElementsAre(FieldsAre(Vec2{5.5, 3.5}, PickupKind::Key),
                                           FieldsAre(Vec2{5.5, 1.5}, PickupKind::RewardedShield)));
    EXPECT_THAT(level.waves,
                ElementsAre(FieldsAre(FruitKind::Pear, ElementsAre(Vec2{1.5, 2.5}, Vec2{5.5, 2.5}))));
    // Columns and rows in the text count from 1 at the top left. Row 3 of 5 gives y = 5 - 3 + 0.5
    // = 2.5, and column 2 gives x = 1.5.
    EXPECT_THAT(level.burrowArea.Cells(),
                ElementsAre(Vec2{1.5, 1.5}, Vec2{2.5, 1.5}, Vec2{1.5, 2.5}, Vec2{2.5, 2.5}));
    // The sample names no teleport area, and all 5 by 3 cells inside the border are expected.
    EXPECT_EQ(level.teleportArea.Cells().size(), 5 * 3);
}

TEST(LevelFile, AllOutsideTheMazeIsWall) {
    const LevelData level = ParseLevel(DrawnLevel("####\n#1.#\n####"));
    EXPECT_FALSE(level.IsWall({2.5, 1.5}));
    // The point (5.5, 0.5) lies past the right edge of a maze 4 wide. Without a check of x, an
    // index of row * 4 + column would give 5, the free cell (1, 1).
    for (const Vec2 point : {Vec2{0.5, 1.5}, {-0.5, 1.5}, {5.5, 0.5}, {1.5, 99}})
        EXPECT_TRUE(level.IsWall(point));
}

TEST(LevelFile, RefusesWithFileLineAndReason) {
    const struct {
        std::string_view from;
        std::string to;
        std::string refusal;
    } cases[] = {
        {"v k #", "v #", "f:6: ragged row: 6 cells, but the first has 7"},
        {"v k", "v ?", "f:6: unknown symbol '?' in column 6"},
        {"# o", "# x", "f:16: unknown symbol 'x' in column 2"},
        {"U #", "U .", "f:7: the border is open in column 7"},
        {"o . . . o", ". . . . .", "f:13: the wave is empty"},
        {". 2", ". .", "f:4: the start of player 2 is missing"},
        {". 2", "1 2", "f:8: player 1 has two starts"},
        {"[3, 4]", "[3, 3]", "f:3: \"burrow_area\" has no free cell"},
        {"[3, 4]", "[3, 6]", "f:3: \"rows\" must be [first, last], from 1 to 5"},
        {". 2 . <", "2 ^ . <", "f:6: the changers form a loop"},
        {"> . v", "> . <", "f:6: the changers form a loop"},
        {"U #", "U+#", "f:7: 'U' cannot lie under ice"},
        {"F ~ U", "* * *", "f:7: more than 3 stars"},
        {"# o .", "# o #", "f:16: the walls differ from the maze's in column 3"},
        {"# o . . . o #", "", "f:13: the wave is 7 by 4 cells, but the maze 7 by 5"},
        {"pear", "plum", "f:12: \"fruit\" must be one of: banana, grapes"},
        {"time", "tine", "f:2: unknown key \"tine\""},
        {"45", "-1", "f:2: \"time\" must be 0 to 3600 seconds"},
        {"time = 45", "", "f:1: \"time\" is missing"},
        {"= 45", "45", "f:2: Error while parsing"},
        {"v k", std::string(70, '.'), "f:6: more than 64 columns"},
        {"v k", std::string(70'000, '.'), "f: longer than"},
    };
    for (const auto& [from, to, refusal] : cases) {
        // Each case spoils a fresh copy, and just the first match of its text is replaced, so
        // "from" must occur first at the place meant.
        std::string text(kLevel);
        EXPECT_THAT(RefusalOf(text.replace(text.find(from), from.size(), to)), StartsWith(refusal));
    }
}

}  // namespace
}  // namespace frostrow
