/*
 * Draws levels one row high as text, parses them and looks for expected sentences among the faults
 * that the checker finds. Most tests set a row with a fault beside a near twin without it, so that
 * a rule that is too strict fails as surely as one that is too lax.
 */
#include "level/level_check.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "play/rules/level_file.h"
#include "support/drawn_level.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> FaultsOf(std::string_view row, FruitKind fruit = FruitKind::Banana,
                                  std::string_view settings = "") {
    // Walls go all around the row: "1o#2" becomes "#1o#2#" between two lines of six. The messages
    // count from 1, so the row's first character is at column 2, row 2.
    const std::string wall(row.size() + 2, '#');
    return FindFaults(ParseLevel(DrawnLevel(fmt::format("{0}\n#{1}#\n{0}", wall, row), {fruit}, settings)));
}

TEST(LevelCheck, OnlyWallsPutSomethingOutOfReach) {
    EXPECT_THAT(FaultsOf("1=F*=ko#."), IsEmpty());
    EXPECT_THAT(FaultsOf("1o#2"), Contains("a fruit lies at column 3, row 2, out of player 2's reach"));
    EXPECT_THAT(FaultsOf("1o#*"), Contains(HasSubstr("a star lies at column 5")));
    EXPECT_THAT(FaultsOf("1o#k"), Contains(HasSubstr("a pickup lies at column 5")));
}

TEST(LevelCheck, AFireIsSmotheredOnlyByOneWhoWalksTowardsIt) {
    // Facing the fire from the start means stepping into it.
    EXPECT_THAT(FaultsOf("1Fo"), Contains("a fruit lies at column 4, row 2, out of player 1's reach"));
    // The free cell behind the start lets the player step back and then walk towards the fire.
    EXPECT_THAT(FaultsOf(".1Fo"), IsEmpty());
    // What moves on does not stay on the fire.
    EXPECT_THAT(FaultsOf("1Fo", FruitKind::Cherry, "teleport_area = { columns = [2, 3], rows = [2, 2] }"),
                Not(Contains(HasSubstr("a cherry can land on"))));
}

TEST(LevelCheck, FindsPocketsThatAFruitOrABurrowerCanGetInto) {
    EXPECT_THAT(FaultsOf("1o#.", FruitKind::Pineapple),
                Contains(HasSubstr("a pineapple can hop to column 5")));
    // A second wall is too much for the pineapple's hop but not for the cherry, which lands on
    // column 6 unless its area ends before that, at column 5.
    EXPECT_THAT(FaultsOf("1o##.", FruitKind::Pineapple), IsEmpty());
    EXPECT_THAT(FaultsOf("1o##.", FruitKind::Cherry), Contains(HasSubstr("a cherry can land on column 6")));
    EXPECT_THAT(FaultsOf("1o##.", FruitKind::Cherry, "teleport_area = { columns = [2, 5], rows = [2, 2] }"),
                IsEmpty());
    EXPECT_THAT(FaultsOf("1o=U#."), Contains(HasSubstr("a burrower can surface at column 7")));
}

TEST(LevelCheck, FindsEnemiesThatGetToAStartTooSoon) {
    // The rows here and below lie close to the limit: W is ten cells from the start in this list
    // and eleven in the next, where it is no longer a fault.
    for (const auto* row : {"1o........W", "1o=B", "1o#J", "1o................R", "1o...........S"}) {
        EXPECT_THAT(FaultsOf(row), Contains(HasSubstr("can get to player 1 within 5 s"))) << row;
    }
    for (const auto* row : {"1o.........W", "1o=C", "1o==J", "1o===B", "1o=R"}) {
        EXPECT_THAT(FaultsOf(row), IsEmpty()) << row;
    }
}

}  // namespace
}  // namespace frostrow
